#include "modules/history/SqliteHeader.h"

#include <QFile>

bool startsLikeSqliteDatabase(const QString& filePath)
{
    static const QByteArray header("SQLite format 3\0", 16);
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly) || file.size() == 0)
        return true;
    return file.read(header.size()) == header;
}
