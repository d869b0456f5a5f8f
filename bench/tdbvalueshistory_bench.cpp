// The dashboard values history rebuilt from the entries (InitTdbValues) over 252 days of a year
// of 1,000,000 lines and 20,000 client accounts, each day's three client terms computed at its
// date and kept; beside raw SQLite running the same sums: the client accounts read once, the
// movements after the first day grouped by account, each later day's lines taken off them, and
// each day the three terms over the accounts' totals. The figure per day is the run's over 252.
#include "bench/benchlinesyear.h"
#include "bench/benchrunner.h"
#include "bench/rawsqlite.h"
#include "bench/reportyear.h"
#include "core/records/prefs/prefs.h"
#include "platform/os/paths/programfolders.h"
#include "print/pagelayout/pagelayoutvalues.h"
#include "reports/dashboard/tdbvalues.h"

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <string>

namespace {

constexpr int kYearLines = 1000000;
constexpr int kClients = 20000;
constexpr int kTerms = 3;
const QDate kFirstDay(2024, 4, 24); // 252 days to the end of the year

const QString& YearPath()
{
    static const QString path = [] {
        const kvbbench::LinesYear year = kvbbench::MakeTotalledLinesYear(kYearLines, kYearLines / 50, kClients);
        const QString anx = QFileInfo(year.path).absolutePath() + QStringLiteral("/Anx");
        QDir().mkpath(anx);
        QFile formulas(anx + QStringLiteral("/TDB_2011.ANX"));
        formulas.open(QIODevice::WriteOnly);
        formulas.write("N129=CCL4110SD 'clients in debit\r\nN139=CCL4110SC\r\nN149=CCL4110\r\n");
        return year.path;
    }();
    return path;
}

void BM_TdbHistory_Layer(benchmark::State& state)
{
    const kvbbench::ReportYear year(YearPath());
    platform::ProgramFolders::setData(QFileInfo(YearPath()).absolutePath());
    for (auto _ : state) {
        kvb::WritePref(kvb::Pref(199), kFirstDay.toString(QStringLiteral("dd/MM/yyyy")));
        benchmark::DoNotOptimize(kvb::InitTdbValues());
    }
    state.counters["last"] = kvb::LayoutValues().AnnexValues[149];
}

// The posted movements after a date by account: read whole for the first day, then each day's
// lines taken off.
constexpr const char* kRawSums = "SELECT NUMCPT, SUM(CASE WHEN MT<0 THEN -MT ELSE 0 END), SUM(CASE WHEN MT>0 THEN MT ELSE 0 END) "
                                 "FROM ECR WHERE (+AVANCE=0 OR +AVANCE IS NULL) AND DATE>?1";

struct RawAccount {
    qint64 num;
    double debit, credit;
};

void BM_TdbHistory_Raw(benchmark::State& state)
{
    sqlite3* raw = kvbbench::OpenRaw(YearPath());
    sqlite3_stmt* days = kvbbench::PrepareRaw(
        raw, "SELECT DISTINCT DATE FROM ECR WHERE DATE>=? AND LIBELLE NOT LIKE '%CENTRALISATION%' ORDER BY DATE");
    sqlite3_bind_text(days, 1, "2024-04-24", -1, SQLITE_STATIC);
    sqlite3_stmt* accounts = kvbbench::PrepareRaw(
        raw, "SELECT NUM, DEBIT, CREDIT FROM CPT WHERE substr(CLASSE,1,4)='4110' AND TYPE<>1 ORDER BY CLASSE, NCPT");
    sqlite3_stmt* after = kvbbench::PrepareRaw(raw, (std::string(kRawSums) + " GROUP BY NUMCPT").c_str());
    sqlite3_stmt* between = kvbbench::PrepareRaw(raw, (std::string(kRawSums) + " AND DATE<=?2 GROUP BY NUMCPT").c_str());
    for (auto _ : state) {
        double total = 0;
        QList<QByteArray> dates;
        while (sqlite3_step(days) == SQLITE_ROW)
            dates << QByteArray(reinterpret_cast<const char*>(sqlite3_column_text(days, 0)));
        sqlite3_reset(days);
        // The accounts are read once, as the layer's walk reads them.
        QList<RawAccount> clients;
        while (sqlite3_step(accounts) == SQLITE_ROW)
            clients.append({sqlite3_column_int64(accounts, 0), sqlite3_column_double(accounts, 1), sqlite3_column_double(accounts, 2)});
        sqlite3_reset(accounts);
        QHash<qint64, std::pair<double, double>> later;
        for (qsizetype day = 0; day < dates.size(); ++day) {
            sqlite3_stmt* read = day == 0 ? after : between;
            sqlite3_bind_text(read, 1, dates[day == 0 ? 0 : day - 1].constData(), -1, SQLITE_TRANSIENT);
            if (day > 0)
                sqlite3_bind_text(read, 2, dates[day].constData(), -1, SQLITE_TRANSIENT);
            const double sign = day == 0 ? 1 : -1;
            while (sqlite3_step(read) == SQLITE_ROW) {
                auto& [debits, credits] = later[sqlite3_column_int64(read, 0)];
                debits += sign * sqlite3_column_double(read, 1);
                credits += sign * sqlite3_column_double(read, 2);
            }
            sqlite3_reset(read);
            // Debit balances, credit balances, the balance.
            for (int term = 0; term < kTerms; ++term) {
                for (const RawAccount& account : clients) {
                    const auto [debits, credits] = later.value(account.num);
                    const double balance = account.credit - credits - account.debit + debits;
                    total += term == 0 ? std::max(-balance, 0.0) : term == 1 ? std::max(balance, 0.0) : balance;
                }
            }
        }
        benchmark::DoNotOptimize(total);
        state.counters["days"] = double(dates.size());
    }
    sqlite3_finalize(days);
    sqlite3_finalize(accounts);
    sqlite3_finalize(after);
    sqlite3_finalize(between);
    sqlite3_close(raw);
}

BENCHMARK(BM_TdbHistory_Layer)->Unit(benchmark::kMillisecond)->Repetitions(1)->Iterations(1);
BENCHMARK(BM_TdbHistory_Raw)->Unit(benchmark::kMillisecond)->Repetitions(1)->Iterations(1);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    return kvbbench::RunComparisons(argc, argv, {{"dashboard values history, 252 days", "BM_TdbHistory_Layer", "BM_TdbHistory_Raw"}});
}
