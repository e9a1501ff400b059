#include "modules/history/WriteTransaction.h"

#include "modules/history/SqlFailure.h"

#include <QSqlQuery>

WriteTransaction::WriteTransaction(QSqlDatabase db) : m_db(std::move(db))
{
    runSql(m_db, QStringLiteral("BEGIN IMMEDIATE"));
    m_open = true;
}

WriteTransaction::~WriteTransaction()
{
    if (m_open)
        QSqlQuery(m_db).exec(QStringLiteral("ROLLBACK"));
}

void WriteTransaction::commit()
{
    runSql(m_db, QStringLiteral("COMMIT"));
    m_open = false;
}
