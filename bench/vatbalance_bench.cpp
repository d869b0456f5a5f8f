// The month-end balance of "Solde comptes TVA..." on an account of 20,000 lines in a year of
// 1,000,000: the account's balance less its lines after the month end, for the twelve month ends
// of the year; beside raw SQLite running the same two reads.
#include "bench/benchlinesyear.h"
#include "bench/benchrunner.h"
#include "bench/rawsqlite.h"
#include "core/records/year/maindb.h"
#include "entry/autoentries/vatbalance.h"
#include "platform/db/files/database.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

namespace {

constexpr int kYearLines = 1000000;

const kvbbench::LinesYear& Year()
{
    static const kvbbench::LinesYear year = kvbbench::MakeLinesYear(kYearLines, kYearLines / 50, 2000, false);
    return year;
}

QDate MonthEnd(int month)
{
    return QDate(2024, month, 1).addMonths(1).addDays(-1);
}

void BM_VatBalance_Layer(benchmark::State& state)
{
    platform::db::Database year = platform::db::Database::Open(Year().path);
    kvb::InstallMainDb(year);
    double total = 0;
    for (auto _ : state) {
        for (int month = 1; month <= 12; ++month)
            total += kvb::VatBalance::MonthEndBalance(Year().shown, MonthEnd(month));
    }
    benchmark::DoNotOptimize(total);
    kvb::ForgetMainDb();
    year.Close();
}

void BM_VatBalance_Raw(benchmark::State& state)
{
    sqlite3* raw = kvbbench::OpenRaw(Year().path);
    sqlite3_stmt* balance = kvbbench::PrepareRaw(raw, "SELECT CREDIT - DEBIT FROM CPT WHERE NUM=?");
    sqlite3_stmt* later = kvbbench::PrepareRaw(raw, "SELECT SUM(MT) FROM ECR WHERE NUMCPT=? AND DATE>?");
    double total = 0;
    for (auto _ : state) {
        for (int month = 1; month <= 12; ++month) {
            const QByteArray date = MonthEnd(month).toString(Qt::ISODate).toLatin1();
            sqlite3_bind_int(balance, 1, Year().shown);
            sqlite3_step(balance);
            total += sqlite3_column_double(balance, 0);
            sqlite3_reset(balance);
            sqlite3_bind_int(later, 1, Year().shown);
            sqlite3_bind_text(later, 2, date.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_step(later);
            total -= sqlite3_column_double(later, 0);
            sqlite3_reset(later);
        }
    }
    benchmark::DoNotOptimize(total);
    sqlite3_finalize(balance);
    sqlite3_finalize(later);
    sqlite3_close(raw);
}

BENCHMARK(BM_VatBalance_Layer)->Unit(benchmark::kMillisecond)->Repetitions(3);
BENCHMARK(BM_VatBalance_Raw)->Unit(benchmark::kMillisecond)->Repetitions(3);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    return kvbbench::RunComparisons(argc, argv,
                                    {{"month-end balances of 12 months, 1,000,000 lines", "BM_VatBalance_Layer",
                                      "BM_VatBalance_Raw"}});
}
