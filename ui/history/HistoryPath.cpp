/*
 * Names the history database's path; nothing is created here.
 */
#include "ui/history/HistoryPath.h"

#include <QDir>
#include <QStandardPaths>

QString standardHistoryPath()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
        .filePath(QStringLiteral("history.sqlite"));
}
