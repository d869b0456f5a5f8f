// The two consultations of the cheques, beside raw SQLite doing the same work with prepared
// statements: opening "Chèques émis non débités" on a year of 1,000,000 entry lines (the work
// table brought up to date from nothing, then the list with its totals and log colours), and the
// search of "Chèques et reçus édités" over 100,000 log rows.
#include "accounts/bank/rbqrebuild.h"
#include "bench/benchaccounts.h"
#include "bench/benchrunner.h"
#include "bench/rawsqlite.h"
#include "core/records/year/maindb.h"
#include "core/records/prefs/prefs.h"
#include "core/settings/amountsettings.h"
#include "core/workstation/posts/lockfile.h"
#include "payments/printedlog/printedsearch.h"
#include "payments/undebited/undebitedcheques.h"
#include "platform/db/files/database.h"
#include "schema/catalogue/newdatabase.h"
#include "shell/startup/programservices.h"

#include <QApplication>
#include <QDate>
#include <QFile>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

namespace db = platform::db;

namespace {

constexpr int kYearLines = 1000000;
constexpr int kLogRows = 100000;

// A year written through raw SQLite: a bank journal 12, a client, and lines two per entry; one
// line in four on the bank journal, its cheques and receipts, one in three of them pointed.
// With log, the first kLogRows entries each have a log row, receipts and cheques in turn.
QString MakeYear(const QString& name, int lines, bool log)
{
    const QString file = kvbbench::BenchFolder().filePath(name);
    db::Database year = kvb::CreateAccountingYearDb(file);
    kvb::InstallMainDb(year);
    kvb::WritePref(kvb::Pref::DateComptable, QStringLiteral("31/12/2026"));
    kvb::WritePref(kvb::Pref::DateReouvertureExercice, QStringLiteral("01/01/2026"));
    const int bank = kvbbench::AddAccount(year, "", "51210000", 2, "12");
    year.Execute(QStringLiteral("UPDATE CPT SET IMPRLC=1 WHERE NUM=?"), {bank});
    const int client = kvbbench::AddAccount(year, "4110", "000001", 0, "");
    kvb::ForgetMainDb();
    year.Close();

    sqlite3* raw = kvbbench::OpenRaw(file);
    sqlite3_exec(raw, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt* insert = kvbbench::PrepareRaw(
        raw, "INSERT INTO ECR (AVANCE, NOECR, NUMCPT, NUMJRL, DATE, PIECE, CODELF, NUMLF, LIBELLE, MT, REFSAISIE, CENTRALISE, "
             "CREDIT_CPT, DEBIT_CPT, DTPT1, DEV) VALUES (0, ?, ?, ?, ?, ?, '', 0, 'REGLEMENT', ?, '', 0, 0, 0, ?, 0)");
    sqlite3_stmt* logged = kvbbench::PrepareRaw(
        raw, "INSERT INTO LCRI (ETAT, NUMECR, NOECR, DATE, PIECE, TOTAL, NUMJL, ADR1) VALUES (?, ?, ?, ?, ?, ?, 12, 'M. DUPONT')");
    for (int i = 0; i < lines; ++i) {
        const int entry = i / 2 + 2;
        const bool onBank = i % 4 == 0;
        const QByteArray date = QDate(2026, 1, 1).addDays(i / 2 * 364 / (lines / 2)).toString(Qt::ISODate).toLatin1();
        const QByteArray piece = (QChar(entry % 2 == 0 ? u'L' : u'R') + QStringLiteral("%1").arg(entry, 7, 10, QLatin1Char('0'))).toLatin1();
        sqlite3_bind_int(insert, 1, entry);
        sqlite3_bind_int(insert, 2, onBank ? bank : client);
        sqlite3_bind_int(insert, 3, onBank ? 12 : 30);
        sqlite3_bind_text(insert, 4, date.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(insert, 5, piece.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_double(insert, 6, i % 2 == 0 ? -40.0 : 40.0);
        if (onBank && i % 3 == 0)
            sqlite3_bind_text(insert, 7, date.constData(), -1, SQLITE_TRANSIENT);
        else
            sqlite3_bind_null(insert, 7);
        if (const char* refused = kvbbench::StepRaw(raw, insert))
            qFatal("%s", refused);
        if (log && i % 2 == 0 && i / 2 < kLogRows) {
            sqlite3_bind_int(logged, 1, i % 10 == 0 ? 0 : 1);
            sqlite3_bind_int64(logged, 2, sqlite3_last_insert_rowid(raw));
            sqlite3_bind_int(logged, 3, entry);
            sqlite3_bind_text(logged, 4, date.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(logged, 5, piece.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_double(logged, 6, 40.0 + i % 100);
            if (const char* refused = kvbbench::StepRaw(raw, logged))
                qFatal("%s", refused);
        }
    }
    sqlite3_finalize(insert);
    sqlite3_finalize(logged);
    sqlite3_exec(raw, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(raw);
    return file;
}

const QString& ChequesYear()
{
    static const QString path = MakeYear(QStringLiteral("CHEQUES.MDB"), kYearLines, false);
    return path;
}

const QString& LogYear()
{
    static const QString path = MakeYear(QStringLiteral("LOG.MDB"), 2 * kLogRows, true);
    return path;
}

// Runs the reads in turn, each row's columns read as text as a list would show them; answers the
// rows of the first.
int ReadAll(sqlite3* raw, std::initializer_list<const char*> reads)
{
    int first = -1;
    for (const char* sql : reads) {
        sqlite3_stmt* select = kvbbench::PrepareRaw(raw, sql);
        int rows = 0;
        while (sqlite3_step(select) == SQLITE_ROW) {
            for (int column = 0; column < sqlite3_column_count(select); ++column)
                benchmark::DoNotOptimize(sqlite3_column_text(select, column));
            ++rows;
        }
        sqlite3_finalize(select);
        if (first < 0)
            first = rows;
    }
    return first;
}

// A fresh copy of the year, its work table empty, for each measure.
QString FreshCopy(benchmark::State& state)
{
    state.PauseTiming();
    const QString copy = kvbbench::BenchFolder().filePath(QStringLiteral("WORK.MDB"));
    QFile::remove(copy);
    QFile::copy(ChequesYear(), copy);
    state.ResumeTiming();
    return copy;
}

void BM_Undebited_Opening(benchmark::State& state)
{
    (void)ChequesYear();
    for (auto _ : state) {
        const QString copy = FreshCopy(state);
        db::Database year = db::Database::Open(copy);
        kvb::InstallMainDb(year);
        kvb::SetOccLockFilePath(copy + QStringLiteral(".OCC"));
        kvb::OpenOccLockFile();
        kvb::RebuildRbq(0);
        state.counters["rows"] = double(kvb::ListUndebitedCheques(0, QDate(2026, 7, 1)).size());
        kvb::CloseOccLockFile();
        kvb::ForgetMainDb();
        year.Close();
    }
}

void BM_Undebited_Raw(benchmark::State& state)
{
    (void)ChequesYear();
    for (auto _ : state) {
        const QString copy = FreshCopy(state);
        sqlite3* raw = kvbbench::OpenRaw(copy);
        sqlite3_exec(raw,
                     "INSERT INTO RBQ (NOECR, DATE, NUMDANSECR, NUMJRL, MT, PIECE, LIBELLE, CPT, RBQTRI) "
                     "SELECT ECR.NOECR, ECR.DATE, ECR.NUM, ECR.NUMJRL, ECR.MT, ECR.PIECE, ECR.LIBELLE, CPT.NCPT || ' ' || CPT.LIB, '' "
                     "FROM ECR JOIN CPT ON ECR.NUMCPT=CPT.NUM WHERE ECR.DTPT1 IS NULL AND ECR.NOECR>1 AND ECR.NOECR<800000 "
                     "AND substr(ECR.PIECE,1,1) IN ('L','R','B','V','E','P','C') AND ECR.AVANCE=0 AND ECR.NUMJRL=12",
                     nullptr, nullptr, nullptr);
        sqlite3_exec(raw,
                     "CREATE TEMP TABLE FIRSTDATES AS SELECT PIECE AS P, NUMJRL AS J, MIN(DATE) AS D FROM RBQ GROUP BY PIECE, NUMJRL; "
                     "CREATE INDEX temp.FIRSTKEY ON FIRSTDATES(P, J); "
                     "UPDATE RBQ SET RBQTRI=substr(PIECE,1,1) || replace((SELECT D FROM FIRSTDATES WHERE P=RBQ.PIECE AND J=RBQ.NUMJRL),'-','') "
                     "|| PIECE || replace(DATE,'-','') WHERE RBQTRI=''; DROP TABLE FIRSTDATES",
                     nullptr, nullptr, nullptr);
        state.counters["rows"] = double(ReadAll(raw, {"SELECT NUM, NUMJRL, PIECE, DATE, MT, NOECR, CPT, LIBELLE FROM RBQ WHERE "
                                                      "PIECE LIKE 'L%' AND DATE<'2026-07-01' ORDER BY RBQTRI, NUM",
                                                      "SELECT PIECE, NUMJRL, SUM(MT), MIN(NUM) FROM RBQ WHERE PIECE LIKE 'L%' "
                                                      "GROUP BY PIECE, NUMJRL"}));
        sqlite3_close(raw);
    }
}

void BM_PrintedLog_Search(benchmark::State& state)
{
    db::Database year = db::Database::Open(LogYear());
    kvb::InstallMainDb(year);
    kvb::PrintedCriteria criteria;
    criteria.kind = 0;
    for (auto _ : state) {
        state.counters["rows"] = double(kvb::SearchPrintedLog(criteria, QStringLiteral("01/01/2026")).rows.size());
    }
    kvb::ForgetMainDb();
    year.Close();
}

void BM_PrintedLog_Raw(benchmark::State& state)
{
    sqlite3* raw = kvbbench::OpenRaw(LogYear());
    for (auto _ : state) {
        state.counters["rows"] = double(ReadAll(
            raw, {"SELECT LCRI.NUM, ECR.NUM, ECR.NOECR, ECR.DATE, CPT.CLASSE, CPT.NCPT, CPT.LIB, LCRI.PIECE, ADR1, TOTAL, ECR.DEV, "
                  "ECR.LIBELLE, ETAT FROM ECR JOIN LCRI ON ECR.NUM=LCRI.NUMECR JOIN CPT ON ECR.NUMCPT=CPT.NUM WHERE "
                  "substr(LCRI.PIECE,1,1)='R' AND LCRI.DATE>='2026-01-01' ORDER BY ECR.NOECR, LCRI.NUM, ECR.NUM",
                  "SELECT NUMECR, MIN(NUM) FROM LCRI GROUP BY NUMECR"}));
    }
    sqlite3_close(raw);
}

BENCHMARK(BM_Undebited_Opening)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);
BENCHMARK(BM_Undebited_Raw)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);
BENCHMARK(BM_PrintedLog_Search)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);
BENCHMARK(BM_PrintedLog_Raw)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    kvb::SetAmountFormat(QStringLiteral("##,###,###,##0.00"));
    kvb::InstallProgramServices();
    return kvbbench::RunComparisons(argc, argv,
                                    {{"opening the cheques not debited, 1,000,000 lines", "BM_Undebited_Opening", "BM_Undebited_Raw"},
                                     {"search of the print log, 100,000 rows", "BM_PrintedLog_Search", "BM_PrintedLog_Raw"}},
                                    kvbbench::MedianReporter::Clock::Wall, "ours");
}
