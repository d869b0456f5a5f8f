// The land-income aid of 1,000 rent owners (one building of five lots each, 5,000 lots) over a
// year of 1,000,000 lines on those lots (the computation with its columns kept, as a print run
// does, over rows a first computation wrote); beside raw SQLite summing the same entries by lot
// and code.
#include "bench/benchaccounts.h"
#include "bench/benchrunner.h"
#include "bench/rawsqlite.h"
#include "core/records/year/maindb.h"
#include "rents/declaration/calculdeclrf.h"

#include <QApplication>
#include <QDate>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

namespace {

// The sizes divide evenly: 5,000 lots take 200 lines each, ten for each of the 20 codes below. The
// text given to RunComparisons in main repeats these sizes and must change with them.
constexpr int kOwners = 1000;
constexpr int kLotsPerOwner = 5;
constexpr int kYearLines = 1000000;

const char* const kCodes[] = {"L01", "L02", "L03", "L04", "L05", "L06", "L07", "L08", "L09", "L10",
                              "L11", "L12", "H01", "HON", "TF",  "FA",  "ASSPNO", "TD", "OM", "XX"};

// Filled while YearPath makes the year and empty before, so YearPath must be called first. The
// owners stand in the order they were added, which the filling of the lines relies on.
std::vector<int>& Owners()
{
    static std::vector<int> owners;
    return owners;
}

const QString& YearPath()
{
    // Set by a lambda run once, by whichever case asks first; both cases then read the same year.
    static const QString path = [] {
        std::vector<int> lots;
        const QString made = kvbbench::MakeBenchYear(QStringLiteral("31/12/2024"), [&lots](platform::db::Database& year) {
            for (int o = 1; o <= kOwners; ++o) {
                const int owner = kvbbench::AddAccount(year, QStringLiteral("4112"), QStringLiteral("%1").arg(o, 6, 10, QLatin1Char('0')), 0, QString());
                Owners().push_back(owner);
                year.Execute("INSERT INTO IMMEUBLE (NOIMM, ADR, NO, LOC) VALUES (?, 'RUE', '1', 'LYON')",
                             {QStringLiteral("%1").arg(o, 5, 10, QLatin1Char('0'))});
                // The row just inserted is found again as the highest NUM, which holds while NUM
                // grows with each insert.
                platform::db::Recordset imm = year.OpenRecordset("SELECT MAX(NUM) AS LAST FROM IMMEUBLE");
                const int building = int(imm.Value("LAST").number());
                imm.Close();
                for (int l = 1; l <= kLotsPerOwner; ++l) {
                    year.Execute("INSERT INTO LOT (NOLOT, NUMPROP, NUMIMM, DEDFISC, TYPEDB) VALUES (?, ?, ?, 30, 1)",
                                 {QString::number(l), owner, building});
                    platform::db::Recordset lot = year.OpenRecordset("SELECT MAX(NUM) AS LAST FROM LOT");
                    lots.push_back(int(lot.Value("LAST").number()));
                    lot.Close();
                }
            }
        });
        sqlite3* raw = kvbbench::OpenRaw(made);
        // One transaction for all the lines; without it SQLite would commit after each insert.
        sqlite3_exec(raw, "BEGIN", nullptr, nullptr, nullptr);
        sqlite3_stmt* insert = kvbbench::PrepareRaw(
            raw, "INSERT INTO ECR (AVANCE, NOECR, NUMCPT, NUMJRL, DATE, PIECE, LIBELLE, MT, NUMLF, CODELF, DEV) "
                 "VALUES (0, ?, ?, 70, ?, 'P', 'LIGNE', ?, ?, ?, 0)");
        for (int i = 0; i < kYearLines; ++i) {
            const int lotIndex = i % int(lots.size());
            // From 0 to 359 days after 2 January, so the last line is of 26 December and none
            // falls on 1 January, which the raw query leaves out. The largest product, 999,999 *
            // 360, fits in an int.
            const QByteArray date = QDate(2024, 1, 2).addDays(i * 360 / kYearLines).toString(Qt::ISODate).toLatin1();
            const char* code = kCodes[(i / int(lots.size())) % int(std::size(kCodes))];
            sqlite3_bind_int(insert, 1, i / 2 + 2);
            sqlite3_bind_int(insert, 2, Owners()[std::size_t(lotIndex / kLotsPerOwner)]);
            // The date's buffer is gone at the end of this turn, so SQLite must copy it; the codes
            // last as long as the program and need no copy.
            sqlite3_bind_text(insert, 3, date.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_double(insert, 4, code[0] == 'L' || code[0] == 'H' ? 100.0 : -12.5);
            sqlite3_bind_int(insert, 5, lots[std::size_t(lotIndex)]);
            sqlite3_bind_text(insert, 6, code, -1, SQLITE_STATIC);
            sqlite3_step(insert);
            sqlite3_reset(insert);
        }
        sqlite3_finalize(insert);
        sqlite3_exec(raw, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(raw);
        // The owners' rows written once, as the year's first computation does: every repetition then
        // measures the aid run again, the office's usual case, instead of the first one alone also
        // creating 51,000 rows in 1,000 commits, a cost the raw side never pays.
        platform::db::Database year = platform::db::Database::Open(made);
        // CalculDeclRF is given no database, so the year is installed before the calls and
        // forgotten before it is closed.
        kvb::InstallMainDb(year);
        for (const int owner : Owners())
            kvb::CalculDeclRF(owner, false, 0);
        kvb::ForgetMainDb();
        year.Close();
        return made;
    }();
    return path;
}

void BM_LandIncomeAid_Layer(benchmark::State& state)
{
    // Asked for ahead of the loop, so that making the year is not timed.
    const QString path = YearPath();
    platform::db::Database year = platform::db::Database::Open(path);
    kvb::InstallMainDb(year);
    double total = 0;
    for (auto _ : state) {
        total = 0;
        for (const int owner : Owners())
            total += kvb::CalculDeclRF(owner, false, 0).totals[43];
    }
    state.counters["result"] = total;
    kvb::ForgetMainDb();
    year.Close();
}

void BM_LandIncomeAid_Raw(benchmark::State& state)
{
    sqlite3* raw = kvbbench::OpenRaw(YearPath());
    sqlite3_stmt* sum = kvbbench::PrepareRaw(
        raw, "SELECT NUMLF, CODELF, SUM(MT) FROM ECR WHERE NUMCPT=? AND DATE>'2024-01-01' GROUP BY NUMLF, CODELF");
    for (auto _ : state) {
        double total = 0;
        for (const int owner : Owners()) {
            sqlite3_bind_int(sum, 1, owner);
            while (sqlite3_step(sum) == SQLITE_ROW)
                total += sqlite3_column_double(sum, 2);
            // The statement must be reset before the next owner can be bound to it.
            sqlite3_reset(sum);
        }
        benchmark::DoNotOptimize(total);
    }
    sqlite3_finalize(sum);
    sqlite3_close(raw);
}

BENCHMARK(BM_LandIncomeAid_Layer)->Unit(benchmark::kMillisecond)->Repetitions(3)->Iterations(1);
BENCHMARK(BM_LandIncomeAid_Raw)->Unit(benchmark::kMillisecond)->Repetitions(3)->Iterations(1);

} // namespace

int main(int argc, char** argv)
{
    // Set before QApplication is built, since that is when Qt picks its platform; no display is
    // then needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    return kvbbench::RunComparisons(argc, argv,
                                    {{"land-income aid of 1,000 owners, 5,000 lots, 1,000,000 lines", "BM_LandIncomeAid_Layer",
                                      "BM_LandIncomeAid_Raw"}});
}
