// The files other programs leave, written in their fixed columns, and a fault another program
// could put in the database to break a posting halfway.
#pragma once

#include "core/settings/programini.h"
#include "platform/db/database.h"
#include "platform/os/paths.h"
#include "platform/os/textfile.h"

#include <QFileInfo>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace kvbtest {

// A line of the MERUSA file: reference (12, its last seven the piece), account (11), label (25),
// amount (17).
inline QString MerusaLine(const QString& piece, const QString& account, const QString& label, const QString& amount)
{
    return (QStringLiteral("REF00") + piece).leftJustified(12, ' ', true) + account.leftJustified(11, ' ', true)
        + label.leftJustified(25, ' ', true) + amount.rightJustified(17, ' ', true);
}

// A line of PAIE20.ECR: account (6), 34 unread, label (40), 1 unread, debit (20), credit.
inline QString PayrollFileLine(const QString& account, const QString& label, const QString& debit, const QString& credit)
{
    return account.leftJustified(6, ' ', true) + QString(34, 'x') + label.leftJustified(40, ' ', true) + ' '
        + debit.rightJustified(20, ' ', true) + credit.rightJustified(15, ' ', true);
}

// A trigger named kvbfault that fails the write it names (it replaces the one before).
inline void InjectFault(const platform::db::Database& db, const QString& when)
{
    sqlite3* raw = nullptr;
    ASSERT_EQ(sqlite3_open(QFileInfo(db.Name()).absoluteFilePath().toUtf8().constData(), &raw), SQLITE_OK);
    const QByteArray sql =
        ("DROP TRIGGER IF EXISTS kvbfault; CREATE TRIGGER kvbfault " + when + " BEGIN SELECT RAISE(ABORT, 'panne simulée'); END;")
            .toUtf8();
    char* error = nullptr;
    EXPECT_EQ(sqlite3_exec(raw, sql.constData(), nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
    sqlite3_free(error);
    sqlite3_close(raw);
}

inline void DropFault(const platform::db::Database& db)
{
    InjectFault(db, QStringLiteral("BEFORE DELETE ON INDIV WHEN 0"));
}

} // namespace kvbtest
