#pragma once

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

// Runs statements on the file through a connection of the test's own, outside the store.
inline QStringList rawQuery(const QString& path, const QStringList& statements)
{
    QStringList results;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "raw");
        db.setDatabaseName(path);
        if (!db.open())
            results << "<cannot open>";
        for (const QString& statement : db.isOpen() ? statements : QStringList()) {
            QSqlQuery query(db);
            if (!query.exec(statement))
                results << "<error>";
            else if (query.next())
                results << query.value(0).toString();
        }
    }
    QSqlDatabase::removeDatabase("raw");
    return results;
}

// True when the word index holds exactly the words of the ads table, no more, no less.
inline bool wordIndexMatchesAds(const QString& path)
{
    return rawQuery(path, {"INSERT INTO ads_text (ads_text, rank) VALUES ('integrity-check', 1)",
                           "SELECT 'checked'"}) == QStringList{"checked"};
}
