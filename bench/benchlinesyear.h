// The year of the account-history benchmarks: the client class and its clients, one client with
// every (yearLines / accountLines)th line, the others sharing the rest, a few held and advance
// lines; with pointing, each line its own piece and one line in twenty a pointing date. Made once
// per program in a temporary folder, written through raw SQLite.
#pragma once

#include "bench/benchaccounts.h"
#include "bench/rawsqlite.h"
#include "core/records/year/maindb.h"
#include "core/records/prefs/prefs.h"
#include "schema/catalogue/newdatabase.h"

#include <QDate>
#include <QTemporaryDir>

namespace kvbbench {

struct LinesYear {
    QString path;
    int shown = 0; // the client with the account's lines
};

inline LinesYear MakeLinesYear(int yearLines, int accountLines, int clients, bool pointing)
{
    static QTemporaryDir folder;
    LinesYear made;
    made.path = folder.filePath("YEAR.MDB");
    platform::db::Database year = kvb::CreateAccountingYearDb(made.path);
    kvb::InstallMainDb(year);
    kvb::WritePref(kvb::Pref::DateComptable, QStringLiteral("31/12/2024"));
    AddAccount(year, "", "41100000", 1, "");
    made.shown = AddAccount(year, "4110", "000001", 0, "");
    for (int i = 2; i <= clients; ++i)
        AddAccount(year, "4110", QStringLiteral("%1").arg(i, 6, 10, QLatin1Char('0')), 0, "");
    kvb::ForgetMainDb();
    year.Close();

    sqlite3* raw = OpenRaw(made.path);
    sqlite3_exec(raw, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt* insert = PrepareRaw(raw, "INSERT INTO ECR (AVANCE, NOECR, NUMCPT, NUMJRL, DATE, PIECE, CODELF, NUMLF, LIBELLE, MT, "
                                           "REFSAISIE, CENTRALISE, CREDIT_CPT, DEBIT_CPT) VALUES (?, ?, ?, 12, ?, ?, '', 0, "
                                           "'LIGNE', ?, '', 0, ?, 0)");
    sqlite3_stmt* pointed = PrepareRaw(raw, "INSERT INTO RBQ_DT (PIECE, DATE, DTPT1) VALUES (?, ?, ?)");
    for (int i = 0; i < yearLines; ++i) {
        const bool shown = i % (yearLines / accountLines) == 0;
        const int avance = i % 997 == 0 ? 9 : 0;
        const int noecr = i % 1999 == 0 ? 800000 + i / 1999 + 1 : i / 2 + 1;
        const QByteArray date = QDate(2024, 1, 1).addDays((i / 2) * 365 / (yearLines / 2)).toString(Qt::ISODate).toLatin1();
        const QByteArray piece = QStringLiteral("R%1").arg(pointing ? i / 2 + 1 : 1, 7, 10, QLatin1Char('0')).toLatin1();
        sqlite3_bind_int(insert, 1, avance);
        sqlite3_bind_int(insert, 2, noecr);
        sqlite3_bind_int(insert, 3, shown ? made.shown : made.shown + 1 + i % (clients - 1));
        sqlite3_bind_text(insert, 4, date.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(insert, 5, piece.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_double(insert, 6, i % 3 == 0 ? -12.5 : 10.0);
        sqlite3_bind_double(insert, 7, double(i));
        sqlite3_step(insert);
        sqlite3_reset(insert);
        if (pointing && i % 20 == 0) {
            sqlite3_bind_text(pointed, 1, piece.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(pointed, 2, date.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(pointed, 3, date.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_step(pointed);
            sqlite3_reset(pointed);
        }
    }
    sqlite3_finalize(insert);
    sqlite3_finalize(pointed);
    sqlite3_exec(raw, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(raw);
    return made;
}

// The year of MakeLinesYear with its accounts' debit and credit summed from their posted lines.
inline LinesYear MakeTotalledLinesYear(int yearLines, int accountLines, int clients)
{
    const LinesYear year = MakeLinesYear(yearLines, accountLines, clients, false);
    sqlite3* raw = OpenRaw(year.path);
    // One grouped pass: a correlated sum per account may walk the AVANCE index over the whole year.
    sqlite3_exec(raw,
                 "CREATE TEMP TABLE TOTALS AS SELECT NUMCPT, -SUM(CASE WHEN MT<0 THEN MT ELSE 0 END) AS D, "
                 "SUM(CASE WHEN MT>0 THEN MT ELSE 0 END) AS C FROM ECR WHERE AVANCE=0 GROUP BY NUMCPT; "
                 "CREATE UNIQUE INDEX TEMP.TOTALS_NUMCPT ON TOTALS(NUMCPT); "
                 "UPDATE CPT SET DEBIT=COALESCE((SELECT D FROM TOTALS WHERE TOTALS.NUMCPT=CPT.NUM),0), "
                 "CREDIT=COALESCE((SELECT C FROM TOTALS WHERE TOTALS.NUMCPT=CPT.NUM),0); DROP TABLE TOTALS",
                 nullptr, nullptr, nullptr);
    sqlite3_close(raw);
    return year;
}

} // namespace kvbbench
