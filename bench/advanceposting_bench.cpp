// The posting of 10,000 advance lines (5,000 entries over 2,000 client accounts, each with a
// transfer) after 10,000 posted lines, beside raw SQLite renumbering the same lines, their
// transfers and the account totals in one transaction. Ours also centralises the posted lines.
#include "bench/benchaccounts.h"
#include "bench/benchrunner.h"
#include "bench/rawsqlite.h"
#include "closing/advance/advanceposting.h"
#include "core/records/maindb.h"
#include "core/records/prefs.h"
#include "core/settings/amountsettings.h"
#include "core/workstation/lockfile.h"
#include "schema/catalogue/newdatabase.h"
#include "shell/startup/programservices.h"

#include <QApplication>
#include <QDate>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

namespace {

constexpr int kClients = 2000;
constexpr int kLines = 10000;

QTemporaryDir& Folder()
{
    static QTemporaryDir folder;
    return folder;
}

const QString& TemplatePath()
{
    static const QString path = [] {
        const QString file = Folder().filePath("TEMPLATE.MDB");
        platform::db::Database year = kvb::CreateAccountingYearDb(file);
        kvb::InstallMainDb(year);
        kvb::WritePref(kvb::Pref::DateComptable, QStringLiteral("01/07/2025"));
        kvbbench::AddAccount(year, "", "70000000", 2, "70");
        kvbbench::AddAccount(year, "", "41100000", 1, "");
        for (int i = 1; i <= kClients; ++i)
            kvbbench::AddAccount(year, "4110", QStringLiteral("%1").arg(i, 6, 10, QLatin1Char('0')), 0, "");
        kvb::ForgetMainDb();
        year.Close();
        sqlite3* raw = kvbbench::OpenRaw(file);
        sqlite3_exec(raw, "BEGIN", nullptr, nullptr, nullptr);
        sqlite3_stmt* insert = nullptr;
        sqlite3_prepare_v2(raw,
                           "INSERT INTO ECR (AVANCE, NOECR, NUMCPT, NUMJRL, DATE, PIECE, LIBELLE, MT, CENTRALISE) "
                           "VALUES (?, ?, ?, 70, ?, '', 'LIGNE', ?, ?)",
                           -1, &insert, nullptr);
        for (int i = 0; i < 2 * kLines; ++i) {
            const bool advance = i >= kLines;
            sqlite3_bind_int(insert, 1, advance ? 9 : 0);
            sqlite3_bind_int(insert, 2, (advance ? i - kLines : i) / 2 + 1);
            sqlite3_bind_int(insert, 3, 3 + i % kClients);
            sqlite3_bind_text(insert, 4, advance ? "2025-07-02" : "2025-06-30", -1, SQLITE_STATIC);
            sqlite3_bind_double(insert, 5, i % 2 == 0 ? 10.0 : -10.0);
            sqlite3_bind_int(insert, 6, advance ? 0 : 1);
            sqlite3_step(insert);
            sqlite3_reset(insert);
        }
        sqlite3_finalize(insert);
        sqlite3_exec(raw, "INSERT INTO VIREMENTS (NOECR, AVANCE, ETAT) SELECT DISTINCT NOECR, 9, 0 FROM ECR WHERE AVANCE=9",
                     nullptr, nullptr, nullptr);
        sqlite3_exec(raw, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(raw);
        return file;
    }();
    return path;
}

QString FreshCopy(const char* name)
{
    const QString copy = Folder().filePath(name);
    QFile::remove(copy);
    QFile::copy(TemplatePath(), copy);
    return copy;
}

void BM_Advance_Layer(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        platform::db::Database year = platform::db::Database::Open(FreshCopy("LAYER.MDB"));
        kvb::InstallMainDb(year);
        state.ResumeTiming();
        benchmark::DoNotOptimize(kvb::PostEcrAvance(QStringLiteral("02/07/2025"), true));
        state.PauseTiming();
        kvb::ForgetMainDb();
        year.Close();
        state.ResumeTiming();
    }
}

void BM_Advance_Raw(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        sqlite3* raw = kvbbench::OpenRaw(FreshCopy("RAW.MDB"));
        state.ResumeTiming();
        sqlite3_exec(raw, "BEGIN", nullptr, nullptr, nullptr);
        for (const char* sql : {
                 "UPDATE VIREMENTS SET NOECR=NOECR+5000 WHERE AVANCE=9",
                 "UPDATE CPT SET DEBIT=DEBIT+t.d, CREDIT=CREDIT+t.c FROM (SELECT NUMCPT, "
                 "SUM(CASE WHEN MT<0 THEN -MT ELSE 0 END) AS d, SUM(CASE WHEN MT<0 THEN 0 ELSE MT END) AS c "
                 "FROM ECR WHERE AVANCE=9 GROUP BY NUMCPT) AS t WHERE CPT.NUM=t.NUMCPT",
                 "UPDATE ECR SET NOECR=NOECR+5000, AVANCE=0, DATE='2025-07-02' WHERE AVANCE=9",
                 "UPDATE VIREMENTS SET AVANCE=0 WHERE NOECR<=800000"})
            sqlite3_exec(raw, sql, nullptr, nullptr, nullptr);
        sqlite3_exec(raw, "COMMIT", nullptr, nullptr, nullptr);
        state.PauseTiming();
        sqlite3_close(raw);
        state.ResumeTiming();
    }
}

BENCHMARK(BM_Advance_Layer)->Unit(benchmark::kMillisecond)->Repetitions(3)->Iterations(1);
BENCHMARK(BM_Advance_Raw)->Unit(benchmark::kMillisecond)->Repetitions(3)->Iterations(1);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    kvb::SetAmountFormat(QStringLiteral("##,###,###,##0.00"));
    kvb::InstallProgramServices();
    kvb::SetOccLockFilePath(Folder().filePath("KVB.OCC"));
    kvb::OpenOccLockFile();
    return kvbbench::RunComparisons(argc, argv,
                                    {{"advance posting, 10,000 lines", "BM_Advance_Layer", "BM_Advance_Raw"}});
}
