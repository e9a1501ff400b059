#pragma once

#include <QString>

// VALUE as a question or a message shows it: whole when it is short, else its beginning and its
// end around "…", so a long name or address never makes a box wider than the screen.
QString elidedValue(const QString& value, int longest = 80);
