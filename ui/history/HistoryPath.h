#pragma once

#include <QString>

// "<the user's data folder for the program>/history.sqlite"
QString standardHistoryPath();
