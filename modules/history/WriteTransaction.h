#pragma once

#include <QSqlDatabase>

// A write transaction that takes the database's write lock at its start (BEGIN IMMEDIATE), so a
// second copy of the program waits for it through the busy timeout instead of failing halfway.
// Rolled back unless committed.
class WriteTransaction
{
public:
    explicit WriteTransaction(QSqlDatabase db);
    ~WriteTransaction();
    WriteTransaction(const WriteTransaction&) = delete;
    WriteTransaction& operator=(const WriteTransaction&) = delete;

    void commit();

private:
    QSqlDatabase m_db;
    bool m_open = false;
};
