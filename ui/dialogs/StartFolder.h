#pragma once

#include <QStandardPaths>
#include <QString>

// Where a file dialog opens: the standard folder PLACE (Pictures, Documents) when it exists,
// else the home folder. A folder that does not exist would make the dialog type its name into
// the file name field instead.
QString startFolder(QStandardPaths::StandardLocation place);
