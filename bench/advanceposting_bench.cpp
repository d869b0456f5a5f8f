// The posting of 10,000 advance lines (5,000 entries over 2,000 client accounts, each with a
// transfer) after 10,000 posted lines, beside raw SQLite renumbering the same lines, their
// transfers and the account totals in one transaction, then centralising the posted lines as ours
// does, in a few set-based statements.
#include "bench/benchaccounts.h"
#include "bench/benchrunner.h"
#include "bench/entryservices.h"
#include "bench/rawsqlite.h"
#include "closing/advance/advanceposting.h"
#include "core/records/year/maindb.h"
#include "core/records/prefs/prefs.h"
#include "schema/catalogue/newdatabase.h"

#include <QApplication>
#include <QDate>
#include <QFile>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

namespace {

// Compares PostEcrAvance with a set of SQL statements that post and centralise the same advance
// lines. The template gets its accounts through the layer and its lines through raw SQLite, and
// each iteration consumes a fresh copy, since posting leaves no advance lines behind. The raw side
// works in two stages inside one transaction: it turns the advance lines into ordinary ones, then
// runs kRawCentralisation over whatever is not yet centralised. The second stage finds its lines
// only because the first has set AVANCE to 0.
constexpr int kClients = 2000;
constexpr int kLines = 10000;

const QString& TemplatePath()
{
    static const QString path = [] {
        const QString file = kvbbench::BenchFolder().filePath("TEMPLATE.MDB");
        platform::db::Database year = kvb::CreateAccountingYearDb(file);
        kvb::InstallMainDb(year);
        kvb::WritePref(kvb::Pref::DateComptable, QStringLiteral("01/07/2025"));
        // The order of creation matters: the lines inserted below take the clients to be accounts
        // 3 to 2002, so exactly two accounts come before them.
        kvbbench::AddAccount(year, "", "70000000", 2, "70");
        kvbbench::AddAccount(year, "", "41100000", 1, "");
        for (int i = 1; i <= kClients; ++i)
            kvbbench::AddAccount(year, "4110", QStringLiteral("%1").arg(i, 6, 10, QLatin1Char('0')), 0, "");
        kvb::ForgetMainDb();
        // The layer lets go of the file before the raw connection starts writing to it.
        year.Close();
        sqlite3* raw = kvbbench::OpenRaw(file);
        sqlite3_exec(raw, "BEGIN", nullptr, nullptr, nullptr);
        sqlite3_stmt* insert = kvbbench::PrepareRaw(
            raw, "INSERT INTO ECR (AVANCE, NOECR, NUMCPT, NUMJRL, DATE, PIECE, LIBELLE, MT, CENTRALISE) "
                 "VALUES (?, ?, ?, 70, ?, '', 'LIGNE', ?, ?)");
        // The first 10,000 passes write posted lines and the next 10,000 advance lines, with the
        // same pattern of entries and accounts.
        for (int i = 0; i < 2 * kLines; ++i) {
            const bool advance = i >= kLines;
            sqlite3_bind_int(insert, 1, advance ? 9 : 0);
            // Both halves use the numbers 1 to 5000: i = 0 and i = 10000 each give entry 1. AVANCE
            // alone tells them apart until the posting renumbers the advance half.
            sqlite3_bind_int(insert, 2, (advance ? i - kLines : i) / 2 + 1);
            // Goes from 3 for i = 0 to 2002 for i = 1999, then starts again, so each client has
            // five posted and five advance lines. As 2000 is even, a client's lines all have the
            // same sign: account 3 receives five advances of +10.
            sqlite3_bind_int(insert, 3, 3 + i % kClients);
            sqlite3_bind_text(insert, 4, advance ? "2025-07-02" : "2025-06-30", -1, SQLITE_STATIC);
            sqlite3_bind_double(insert, 5, i % 2 == 0 ? 10.0 : -10.0);
            // Posted lines count as already centralised, which leaves the advance lines alone for
            // the centralisation to handle.
            sqlite3_bind_int(insert, 6, advance ? 0 : 1);
            sqlite3_step(insert);
            sqlite3_reset(insert);
        }
        sqlite3_finalize(insert);
        // DISTINCT gives one transfer per advance entry, 5,000 in all, although each entry has two
        // lines.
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
    const QString copy = kvbbench::BenchFolder().filePath(name);
    // QFile::copy does not overwrite an existing file, so the previous iteration's copy has to go
    // first.
    QFile::remove(copy);
    QFile::copy(TemplatePath(), copy);
    return copy;
}

// The centralisation of the posted lines, set-based: each line's running totals on its account
// and its journal, the accounts' running rows, the month's centralisation lines of the client
// class's collective account and of the journal (with their own running totals), the last
// movements and the collective and journal totals.
#define RAW_PENDING "ECR.AVANCE=0 AND ECR.CENTRALISE=0"
// These macros are string literals that the compiler joins to the SQL around them. An amount of
// -10 counts as a debit of 10 and a credit of 0; zero falls on the credit side.
#define RAW_DEBIT "CASE WHEN MT<0 THEN -MT ELSE 0 END"
#define RAW_CREDIT "CASE WHEN MT<0 THEN 0 ELSE MT END"
#define RAW_COLLECTIVE "(SELECT NUM FROM CPT WHERE NCPT='41100000')"
// The journal is itself a row of CPT, found by its JL code, so it has running totals and a balance
// as an account does.
#define RAW_JOURNAL "(SELECT NUM FROM CPT WHERE JL='70')"
// The order is binding. The first statement adds to the SLDCENTRA totals as they stood before this
// run, so it precedes their update. Existing SLDCENTRA rows are updated before missing ones are
// inserted; the other way round, new rows would be counted twice. The centralisation lines are
// inserted with CENTRALISE=1 and so never count as pending themselves. Marking the lines comes
// last, because every statement that uses RAW_PENDING would find nothing after it.
constexpr const char* kRawCentralisation[] = {
    "UPDATE ECR SET DEBIT_CPT=r.dc, CREDIT_CPT=r.cc, DEBIT_JNL=r.dj, CREDIT_JNL=r.cj FROM (SELECT ECR.NUM AS n, "
    "IFNULL(A.DEBIT,0)+SUM(" RAW_DEBIT ") OVER wa AS dc, IFNULL(A.CREDIT,0)+SUM(" RAW_CREDIT ") OVER wa AS cc, "
    "IFNULL(J.DEBIT,0)+SUM(" RAW_DEBIT ") OVER wj AS dj, IFNULL(J.CREDIT,0)+SUM(" RAW_CREDIT ") OVER wj AS cj "
    "FROM ECR LEFT JOIN SLDCENTRA AS A ON A.NUMCPT=ECR.NUMCPT LEFT JOIN SLDCENTRA AS J ON J.NUMCPT=" RAW_JOURNAL
    " WHERE " RAW_PENDING " WINDOW wa AS (PARTITION BY ECR.NUMCPT ORDER BY NOECR, ECR.NUM), "
    "wj AS (ORDER BY NOECR, ECR.NUM)) AS r WHERE ECR.NUM=r.n",
    "UPDATE SLDCENTRA SET NUMECR=t.l, DEBIT=DEBIT+t.d, CREDIT=CREDIT+t.c FROM (SELECT NUMCPT AS a, MAX(NUM) AS l, "
    "SUM(" RAW_DEBIT ") AS d, SUM(" RAW_CREDIT ") AS c FROM ECR WHERE " RAW_PENDING " GROUP BY NUMCPT UNION ALL "
    "SELECT " RAW_JOURNAL ", MAX(NUM), SUM(" RAW_DEBIT "), SUM(" RAW_CREDIT ") FROM ECR WHERE " RAW_PENDING
    ") AS t WHERE SLDCENTRA.NUMCPT=t.a",
    "INSERT INTO SLDCENTRA (NUMCPT, NUMECR, DEBIT, CREDIT) SELECT * FROM (SELECT NUMCPT, MAX(NUM), SUM(" RAW_DEBIT
    "), SUM(" RAW_CREDIT ") FROM ECR WHERE " RAW_PENDING " GROUP BY NUMCPT UNION ALL SELECT " RAW_JOURNAL
    ", MAX(NUM), SUM(" RAW_DEBIT "), SUM(" RAW_CREDIT ") FROM ECR WHERE " RAW_PENDING
    ") AS t WHERE t.NUMCPT NOT IN (SELECT NUMCPT FROM SLDCENTRA)",
    "INSERT INTO ECR (NOECR, AVANCE, NUMCPT, NUMJRL, DATE, PIECE, LIBELLE, MT, DEBIT_CPT, CREDIT_CPT, DEBIT_JNL, "
    "CREDIT_JNL, CENTRALISE) SELECT 0, 0, " RAW_COLLECTIVE ", 0, '2025-07-01', '', '* CENTRALISATION - 07/2025 *', "
    "SUM(MT), 0, 0, 0, 0, 1 FROM ECR WHERE " RAW_PENDING " GROUP BY MT>=0 UNION ALL SELECT 0, 0, " RAW_JOURNAL
    ", 0, '2025-07-01', '', '* CENTRALISATION - 07/2025 *', -SUM(MT), 0, 0, 0, 0, 1 FROM ECR WHERE " RAW_PENDING
    " GROUP BY MT>0",
    "UPDATE CPT SET DERNMVT=t.d FROM (SELECT NUMCPT AS a, MAX(DATE) AS d FROM ECR WHERE " RAW_PENDING
    " GROUP BY NUMCPT) AS t WHERE CPT.NUM=t.a",
    "UPDATE CPT SET DEBIT=IFNULL(DEBIT,0)+t.d, CREDIT=IFNULL(CREDIT,0)+t.c, DERNMVT='2025-07-02' FROM (SELECT "
    "SUM(" RAW_DEBIT ") AS d, SUM(" RAW_CREDIT ") AS c FROM ECR WHERE " RAW_PENDING ") AS t WHERE CPT.NUM IN ("
    RAW_COLLECTIVE ", " RAW_JOURNAL ")",
    "UPDATE ECR SET DEBIT_CPT=r.d, CREDIT_CPT=r.c FROM (SELECT NUM AS n, SUM(" RAW_DEBIT ") OVER w AS d, SUM("
    RAW_CREDIT ") OVER w AS c FROM ECR WHERE AVANCE=0 AND NUMCPT IN (" RAW_COLLECTIVE ", " RAW_JOURNAL
    ") WINDOW w AS (PARTITION BY NUMCPT ORDER BY NOECR, NUM)) AS r WHERE ECR.NUM=r.n",
    "UPDATE ECR SET CENTRALISE=1 WHERE " RAW_PENDING};

// Each pass posts a fresh copy; a second posting on the same file would find no advance lines.
// Copying, opening and closing are kept off the clock.
void BM_Advance_Layer(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        platform::db::Database year = platform::db::Database::Open(FreshCopy("LAYER.MDB"));
        kvb::InstallMainDb(year);
        state.ResumeTiming();
        // The posting date is the one the raw statements write as 2025-07-02.
        benchmark::DoNotOptimize(kvb::PostEcrAvance(QStringLiteral("02/07/2025"), true));
        state.PauseTiming();
        kvb::ForgetMainDb();
        year.Close();
        state.ResumeTiming();
    }
}

// Times the work from BEGIN to COMMIT; the connection is opened and closed with the clock paused.
void BM_Advance_Raw(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        sqlite3* raw = kvbbench::OpenRaw(FreshCopy("RAW.MDB"));
        state.ResumeTiming();
        sqlite3_exec(raw, "BEGIN", nullptr, nullptr, nullptr);
        // The third statement clears the AVANCE=9 that selects the lines, so the account totals
        // are summed before it. Adding 5000 moves advance entry 1 to 5001 and entry 5000 to 10000,
        // clear of the posted numbers; the transfers get the same shift and so still match their
        // entries. CENTRALISE is left at 0 for the next stage.
        for (const char* sql : {
                 "UPDATE VIREMENTS SET NOECR=NOECR+5000 WHERE AVANCE=9",
                 "UPDATE CPT SET DEBIT=DEBIT+t.d, CREDIT=CREDIT+t.c FROM (SELECT NUMCPT, "
                 "SUM(CASE WHEN MT<0 THEN -MT ELSE 0 END) AS d, SUM(CASE WHEN MT<0 THEN 0 ELSE MT END) AS c "
                 "FROM ECR WHERE AVANCE=9 GROUP BY NUMCPT) AS t WHERE CPT.NUM=t.NUMCPT",
                 "UPDATE ECR SET NOECR=NOECR+5000, AVANCE=0, DATE='2025-07-02' WHERE AVANCE=9",
                 "UPDATE VIREMENTS SET AVANCE=0 WHERE NOECR<=800000"})
            sqlite3_exec(raw, sql, nullptr, nullptr, nullptr);
        // Here 10,000 lines are pending, 5,000 of +10 and 5,000 of -10, so the collective account
        // and the journal each get one line of 50,000 and one of -50,000. A statement that fails
        // marks the run as an error with SQLite's message.
        for (const char* sql : kRawCentralisation) {
            if (sqlite3_exec(raw, sql, nullptr, nullptr, nullptr) != SQLITE_OK)
                state.SkipWithError(sqlite3_errmsg(raw));
        }
        // The commit stays inside the measured time, as it is part of the cost of the writes.
        sqlite3_exec(raw, "COMMIT", nullptr, nullptr, nullptr);
        state.PauseTiming();
        sqlite3_close(raw);
        state.ResumeTiming();
    }
}

// A single iteration per repetition, so each of the three timings is one complete posting on a new
// copy.
BENCHMARK(BM_Advance_Layer)->Unit(benchmark::kMillisecond)->Repetitions(3)->Iterations(1);
BENCHMARK(BM_Advance_Raw)->Unit(benchmark::kMillisecond)->Repetitions(3)->Iterations(1);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    // Installed before the benchmarks start, since PostEcrAvance runs inside them.
    kvbbench::InstallEntryServices();
    return kvbbench::RunComparisons(argc, argv,
                                    {{"advance posting, 10,000 lines", "BM_Advance_Layer", "BM_Advance_Raw"}});
}
