/*
 * Picks the folder a file dialog opens in.
 */
#include "ui/dialogs/StartFolder.h"

#include <QDir>

QString startFolder(QStandardPaths::StandardLocation place)
{
    const QString folder = QStandardPaths::writableLocation(place);
    // QDir takes an empty path for the current folder, which would pass exists(), so emptiness is
    // tested first.
    return !folder.isEmpty() && QDir(folder).exists() ? folder : QDir::homePath();
}
