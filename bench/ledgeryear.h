// A year of 1,000,000 posted entry lines for the benchmarks that walk the whole ledger (the FEC,
// the ASCII archives): 20,000 client accounts on their collective, 500 general accounts, ten
// journals with their bank accounts, the lines dated across the year with a third pointed.
#pragma once

#include "bench/benchaccounts.h"
#include "bench/rawsqlite.h"

#include <QString>
#include <sqlite3.h>

namespace kvbbench {

// Builds a SQLite ledger file by writing account and entry rows straight through prepared
// statements. The accounts go in first because the entry lines refer to them by NUM, which
// FillLedgerYear hands out itself from one running counter. The values of a line are computed from
// its index, so a second fill would write the same rows. LedgerYearPath fills the file on its
// first call and returns the same path afterwards.
inline constexpr int kLedgerLines = 1000000;
inline constexpr int kLedgerClients = 20000;
inline constexpr int kLedgerGenerals = 500;
inline constexpr int kLedgerJournals = 10;

inline void FillLedgerYear(const QString& file)
{
    CreateBenchYear(file, {{2, "31/12/2026"}, {18, "123 456 789"}});
    sqlite3* raw = OpenRaw(file);
    // Without an explicit transaction SQLite would commit after each insert; here accounts and
    // lines go in with one commit.
    sqlite3_exec(raw, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt* account = PrepareRaw(
        raw, "INSERT INTO CPT (NUM, CLASSE, NCPT, LIB, TYPE, JL, DEBIT, CREDIT) VALUES (?, ?, ?, ?, ?, ?, 0, 0)");
    int num = 0;
    const auto add = [&](const QByteArray& classe, const QByteArray& ncpt, const QByteArray& lib, int type, const QByteArray& jl) {
        sqlite3_bind_int(account, 1, ++num);
        sqlite3_bind_text(account, 2, classe.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(account, 3, ncpt.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(account, 4, lib.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_int(account, 5, type);
        sqlite3_bind_text(account, 6, jl.constData(), -1, SQLITE_TRANSIENT);
        StepRaw(raw, account);
        return num;
    };
    for (int j = 1; j <= kLedgerJournals; ++j)
        add("", QByteArray::number(51200000 + j), "JOURNAL " + QByteArray::number(j), 2, QByteArray::number(j).rightJustified(2, '0'));
    add("", "41100000", "CLIENTS", 1, "");
    // The ten journals took NUM 1 to 10 and the collective 11, so the clients run from 12 to 20011
    // and the general accounts start at 20012. Both bases are read from the counter, so they
    // follow if accounts are added above.
    const int firstClient = num + 1;
    for (int c = 1; c <= kLedgerClients; ++c)
        add("4110", QByteArray::number(c).rightJustified(6, '0'), "CLIENT " + QByteArray::number(c), 0, "");
    const int firstGeneral = num + 1;
    for (int g = 1; g <= kLedgerGenerals; ++g)
        add("", QByteArray::number(60000000 + g * 100), "COMPTE GENERAL " + QByteArray::number(g), 0, "");
    sqlite3_finalize(account);
    sqlite3_stmt* line = PrepareRaw(raw, "INSERT INTO ECR (AVANCE, NOECR, NUMCPT, NUMJRL, DATE, PIECE, LIBELLE, MT, DTPT1) "
                                         "VALUES (0, ?, ?, ?, ?, ?, 'VERSEMENT DU CLIENT SUR SON COMPTE', ?, ?)");
    for (int i = 0; i < kLedgerLines; ++i) {
        const QByteArray date = QStringLiteral("2026-%1-%2").arg(1 + i * 12 / kLedgerLines, 2, 10, QLatin1Char('0')).arg(1 + i % 28, 2, 10, QLatin1Char('0')).toLatin1();
        sqlite3_bind_int(line, 1, i / 2 + 1);
        sqlite3_bind_int(line, 2, i % 4 == 0 ? firstGeneral + i % kLedgerGenerals : firstClient + i % kLedgerClients);
        sqlite3_bind_int(line, 3, 1 + i % kLedgerJournals);
        sqlite3_bind_text(line, 4, date.constData(), -1, SQLITE_TRANSIENT);
        const QByteArray piece = i % 5 == 0 ? QByteArray() : "R" + QByteArray::number(i).rightJustified(7, '0');
        sqlite3_bind_text(line, 5, piece.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_double(line, 6, (i % 2 == 0 ? -1 : 1) * (10 + (i % 9973) * 0.37));
        // Bindings survive from one row to the next, so the unpointed lines must bind NULL or they
        // would keep the previous date.
        if (i % 3 == 0)
            sqlite3_bind_text(line, 7, date.constData(), -1, SQLITE_TRANSIENT);
        else
            sqlite3_bind_null(line, 7);
        StepRaw(raw, line);
    }
    sqlite3_finalize(line);
    sqlite3_exec(raw, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(raw);
}

// The year, filled once per benchmark program.
inline const QString& LedgerYearPath()
{
    static const QString path = [] {
        const QString file = BenchFolder().filePath("YEAR.MDB");
        FillLedgerYear(file);
        return file;
    }();
    return path;
}

} // namespace kvbbench
