// The client-account figures of the audit export on a year of 1,000,000 entry lines over 20,000
// client accounts; beside raw SQLite doing the same three grouped reads and sorting the accounts in
// memory.
#include "bench/benchlinesyear.h"
#include "bench/benchrunner.h"
#include "bench/rawsqlite.h"
#include "declarations/audit/auditclientstats.h"
#include "platform/db/files/database.h"

#include <QApplication>
#include <QHash>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

namespace {

// The million lines are written on the first call only. Both cases make that call before their
// timed loop and then read the same file, so neither is charged for building it.
const QString& Year()
{
    static const QString path = kvbbench::MakeTotalledLinesYear(1000000, 1000, 20000).path;
    return path;
}

// The raw queries spell this date out as '2024-12-31', so the two must change together. The last
// line falls 499999*365/500000 = 364 days after 1 January, on 30 December, so this bound keeps
// every line of the year.
const QDate kDate(2024, 12, 31);

void BM_AuditClients_Layer(benchmark::State& state)
{
    platform::db::Database year = platform::db::Database::Open(Year());
    int counted = 0;
    for (auto _ : state) {
        const kvb::AuditClientFigures f = kvb::ComputeAuditClientFigures(year, kDate);
        counted += f.nOld + f.nMid + f.nNew + f.nDeb + f.nLoc + f.nDeposit;
    }
    benchmark::DoNotOptimize(counted);
    year.Close();
}

// Expects one row per account, the number first and the sum second; a second row for the same
// account would replace the first. The statement is prepared and finalised on each call, so
// compiling the SQL is part of the raw time.
QHash<int, double> RawSums(sqlite3* raw, const char* sql)
{
    QHash<int, double> sums;
    sqlite3_stmt* st = kvbbench::PrepareRaw(raw, sql);
    while (sqlite3_step(st) == SQLITE_ROW)
        sums.insert(sqlite3_column_int(st, 0), sqlite3_column_double(st, 1));
    sqlite3_finalize(st);
    return sums;
}

void BM_AuditClients_Raw(benchmark::State& state)
{
    sqlite3* raw = kvbbench::OpenRaw(Year());
    int counted = 0;
    for (auto _ : state) {
        // Debits are summed with their minus sign, so an account's balance is the plain addition
        // of the two hashes.
        const QHash<int, double> debits = RawSums(raw, "SELECT NUMCPT, SUM(MT) FROM ECR WHERE MT<0 AND DATE<='2024-12-31' AND "
                                                       "(AVANCE=0 OR AVANCE IS NULL) GROUP BY NUMCPT");
        const QHash<int, double> credits = RawSums(raw, "SELECT NUMCPT, SUM(MT) FROM ECR WHERE MT>0 AND DATE<='2024-12-31' AND "
                                                        "(AVANCE=0 OR AVANCE IS NULL) GROUP BY NUMCPT");
        // Rows come in date order within an account and each insert replaces the one before, so
        // the hash ends with the account's latest movement date. Movements on 2024-02-01 and
        // 2024-05-03 leave 2024-05-03.
        QHash<int, QString> moves;
        sqlite3_stmt* st = kvbbench::PrepareRaw(
            raw, "SELECT ECR.NUMCPT, ECR.DATE, ECR.LIBELLE FROM ECR INNER JOIN CPT ON ECR.NUMCPT=CPT.NUM WHERE "
                 "CPT.CLASSE LIKE '41%' AND ECR.MT<>0 AND ECR.DATE<='2024-12-31' ORDER BY ECR.NUMCPT, ECR.DATE, ECR.NUM");
        while (sqlite3_step(st) == SQLITE_ROW)
            moves.insert(sqlite3_column_int(st, 0), QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 1))));
        sqlite3_finalize(st);
        st = kvbbench::PrepareRaw(raw, "SELECT NUM, CLASSE, NUMCAT, DATECREA FROM CPT WHERE CLASSE LIKE '41%' AND (DEBIT<>0 OR CREDIT<>0)");
        while (sqlite3_step(st) == SQLITE_ROW) {
            const int num = sqlite3_column_int(st, 0);
            const double balance = debits.value(num) + credits.value(num);
            // ISO dates sort as text in calendar order, so a string comparison is enough. An
            // account absent from a hash reads as a sum of 0 or an empty date, which sorts before
            // the limit.
            counted += balance > 0 && moves.value(num) <= QStringLiteral("2024-09-30") ? 1 : 0;
        }
        sqlite3_finalize(st);
    }
    benchmark::DoNotOptimize(counted);
    sqlite3_close(raw);
}

BENCHMARK(BM_AuditClients_Layer)->Unit(benchmark::kMillisecond)->Repetitions(3);
BENCHMARK(BM_AuditClients_Raw)->Unit(benchmark::kMillisecond)->Repetitions(3);

} // namespace

int main(int argc, char** argv)
{
    // Qt picks its platform plugin while the application object is built, so this has to be set
    // first; the program then needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    return kvbbench::RunComparisons(argc, argv,
                                    {{"audit client figures, 1,000,000 lines, 20,000 clients", "BM_AuditClients_Layer",
                                      "BM_AuditClients_Raw"}});
}
