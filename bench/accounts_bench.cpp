// The last entry number and the opening of one account card with its entry lines, on a year of
// 500,000 entry lines over 5,000 accounts, beside raw SQLite reading the same rows (MAX over the
// ordinary band; the reads of what the card shows) on the same file. An
// account should open well under 100 ms here.
#include "accounts/entrynumbers/lastentryno.h"
#include "accounts/records/classtable.h"
#include "accounts/ui/account/fcpt.h"
#include "bench/benchaccounts.h"
#include "bench/benchrunner.h"
#include "bench/rawsqlite.h"
#include "core/records/year/maindb.h"
#include "core/records/prefs/prefs.h"
#include "platform/db/files/database.h"
#include "platform/db/files/workspace.h"
#include "platform/vb/variant/conversions.h"
#include "schema/catalogue/newdatabase.h"

#include <QApplication>
#include <QDate>
#include <QFile>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <vector>
#include <sqlite3.h>

namespace db = platform::db;
using platform::Variant;

namespace {

// Times two lookups, each once through the program's own layer and once through plain SQLite, and
// main pairs the results by benchmark name. YearPath builds the year file on its first call and
// returns the same path afterwards, so the benchmarks read identical rows. The layer benchmarks
// open that file, install it as the main database, run their loop, then forget it and close it.
// Building the file also sets gShownAccount, so a benchmark has to call YearPath before it reads
// that number.
constexpr int kLines = 500000;
constexpr int kAccounts = 4999; // with the class row: 5,000
// NUM of the account whose card is opened. It stays 0 until YearPath has built the file.
int gShownAccount = 0;

const QString& YearPath()
{
    // The static is initialised by calling the lambda on the spot, so the half million lines are
    // written once per run, however many benchmarks and repetitions ask for the path.
    static const QString path = [] {
        const QString made = kvbbench::BenchFolder().filePath("KVB.MDB");
        db::Database year = kvb::CreateAccountingYearDb(made);
        // WritePref takes no database argument, so the new year has to be installed as the main
        // one before the preference is written.
        kvb::InstallMainDb(year);
        kvb::WritePref(kvb::Pref::DateComptable, QStringLiteral("31/12/2024"));
        // One transaction covers both tables. Without it SQLite would commit after each of the
        // 505,000 rows, and building the file would take far longer than the measurements.
        db::Workspace::Default().BeginTrans();
        db::Recordset cpt = year.OpenRecordset("CPT", db::dbOpenTable);
        cpt.AddNew();
        cpt.SetValue("NCPT", QStringLiteral("41100000"));
        cpt.SetValue("CLASSE", QString());
        cpt.SetValue("TYPE", Variant::Integer(1));
        cpt.SetValue("LIB", QStringLiteral("CLIENTS"));
        cpt.Update();
        std::vector<int> accounts;
        for (int i = 1; i <= kAccounts; ++i) {
            cpt.AddNew();
            cpt.SetValue("NCPT", QStringLiteral("%1").arg(i, 6, 10, QLatin1Char('0')));
            cpt.SetValue("CLASSE", QStringLiteral("4110"));
            cpt.SetValue("TYPE", Variant::Integer(0));
            cpt.SetValue("LIB", QStringLiteral("CLIENT %1").arg(i, 5, 10, QLatin1Char('0')));
            // NUM is read while the new record is still pending, between AddNew and Update. The
            // entry lines below need these numbers to point at their accounts.
            accounts.push_back(platform::CLng(cpt.Value("NUM")));
            cpt.Update();
        }
        // Index 4999 / 2 = 2499 is the account "002500". Lines go round the accounts in turn, so
        // it receives those with i = 2499, 7498 and so on: 100 lines, half of them +12.5 and half
        // -12.5.
        gShownAccount = accounts[kAccounts / 2];
        db::Recordset ecr = year.OpenRecordset("ECR", db::dbOpenTable);
        for (int i = 0; i < kLines; ++i) {
            // Two consecutive lines make one entry: i = 0 and 1 give entry 1, i = 499998 and
            // 499999 give entry 250000. With the opposite amounts set below, every entry balances
            // to zero.
            const int entry = i / 2 + 1;
            ecr.AddNew();
            ecr.SetValue("NOECR", entry);
            // The remainder keeps the offset between 0 and 359 days, so no date leaves 2024; the
            // latest is 25 December.
            ecr.SetValue("DATE", QDate(2024, 1, 1).addDays(entry % 360));
            ecr.SetValue("NUMCPT", accounts[size_t(i) % accounts.size()]);
            ecr.SetValue("MT", i % 2 == 0 ? 12.5 : -12.5);
            // Every fiftieth line gets 9, a value the raw MAX query leaves out. The last such line
            // is i = 499950, and both lines of entry 250000 have 0, so the highest ordinary number
            // is still 250000.
            ecr.SetValue("AVANCE", Variant::Integer(i % 50 == 0 ? 9 : 0));
            ecr.Update();
        }
        db::Workspace::Default().CommitTrans();
        // The main database is forgotten before the handle behind it is closed, so that the
        // program-wide handle is not left on a closed file.
        kvb::ForgetMainDb();
        year.Close();
        return made;
    }();
    return path;
}

// Opening and installing the year happen before the loop, so the time covers the call alone.
void BM_GetLastNoEcr_Layer(benchmark::State& state)
{
    db::Database year = db::Database::Open(YearPath());
    kvb::InstallMainDb(year);
    for (auto _ : state)
        benchmark::DoNotOptimize(kvb::GetLastNoEcr(false, QString(), false));
    kvb::ForgetMainDb();
    year.Close();
}

// The window is loaded and initialised once, outside the loop. Each pass then shows the same
// account again and walks its entry lines, so the result is the cost of changing the card in an
// open window, not of creating the window.
void BM_OpenCard_Layer(benchmark::State& state)
{
    db::Database year = db::Database::Open(YearPath());
    kvb::InstallMainDb(year);
    kvb::LoadClassesAux();
    kvb::FCpt window;
    window.Load();
    // The class matches the CLASSE written for the client accounts, and it is set before INIT
    // runs.
    window.Classe = QStringLiteral("4110");
    window.command(QStringLiteral("INIT"));
    for (auto _ : state) {
        window.command(QStringLiteral("FINDFIRST NUM=") + QString::number(gShownAccount));
        db::Recordset lines = year.OpenRecordset(QStringLiteral("SELECT * FROM ECR WHERE NUMCPT=? ORDER BY NOECR"), 2,
                                                 {gShownAccount});
        // The sum makes the loop read MT on each row, and handing it to DoNotOptimize keeps the
        // compiler from dropping the work.
        double total = 0;
        for (; !lines.Eof(); lines.MoveNext())
            total += lines.Value("MT").number();
        lines.Close();
        benchmark::DoNotOptimize(total);
    }
    // The window goes first, while the main database it was loaded on is still installed and open.
    window.Unload();
    kvb::ForgetMainDb();
    year.Close();
}

// One connection for the whole run, as the layer keeps its database open.
sqlite3* RawConnection()
{
    // Opened read-only on the first call and kept for the rest of the run, so later queries do not
    // pay for opening the file.
    static sqlite3* raw = [] {
        sqlite3* opened = nullptr;
        sqlite3_open_v2(QFile::encodeName(YearPath()).constData(), &opened, SQLITE_OPEN_READONLY, nullptr);
        return opened;
    }();
    return raw;
}

// Adds up the first column of all rows returned; for a MAX query that is its single row, and a
// NULL counts as 0. A parameter of 0 means that the statement has nothing to bind. The statement
// is prepared and finalised on each call, so that cost is part of the measured time.
double RawQuery(const char* sql, int parameter)
{
    sqlite3* raw = RawConnection();
    sqlite3_stmt* statement = kvbbench::PrepareRaw(raw, sql);
    if (parameter != 0)
        sqlite3_bind_int(statement, 1, parameter);
    double value = 0;
    while (sqlite3_step(statement) == SQLITE_ROW)
        value += sqlite3_column_double(statement, 0);
    sqlite3_finalize(statement);
    return value;
}

// AVANCE IS NULL is tested separately because NULL NOT IN (2,9) yields NULL in SQL, which would
// drop those lines from the search.
void BM_GetLastNoEcr_Raw(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(RawQuery("SELECT MAX(NOECR) FROM ECR WHERE (AVANCE IS NULL OR AVANCE NOT IN (2,9)) "
                                          "AND NOECR<800000",
                                          0));
}

// The reads of what the card shows, as the window's own statements: the account's record, its
// categories, oppositions, parties, namesakes, fee notes and their total, tasks, its lines in the
// card's order, and the lines the layer's loop reads too; every column of every row read.
void BM_OpenCard_Raw(benchmark::State& state)
{
    // YearPath runs here, before gShownAccount is bound below; in the other order the statements
    // could be bound to account 0.
    sqlite3* raw = kvbbench::OpenRaw(YearPath());
    std::vector<sqlite3_stmt*> reads;
    for (const char* sql :
         {"SELECT * FROM CPT WHERE NUM=?1", "SELECT * FROM CATCPT ORDER BY LIB", "SELECT * FROM OPPO WHERE NUMCPT=?1",
          "SELECT INTERV.NUM, CPTINTERV.NUM, ADR1, LOC, BQ_TYPEIBAN, IFU_BENEF, CPTINTERV.IFU_PART, IFU_ERRTXT "
          "FROM INTERV, CPTINTERV WHERE (DELETED=0 OR DELETED IS NULL) AND NUMINTERV=INTERV.NUM AND NUMCPT=?1 "
          "ORDER BY IFU_BENEF, ADR1, INTERV.NUM",
          "SELECT * FROM CPT WHERE LIB=(SELECT LIB FROM CPT WHERE NUM=?1) ORDER BY CLASSE",
          "SELECT TAXE.NUM, NTAXE, CPT.LIB, TAXE.REF, TAXE.DATE, OBJET, TOTAL, TERMINE FROM CPT, TAXE "
          "WHERE NUMKVB=CPT.NUM AND NUMKVB=?1 ORDER BY CPT.LIB, NTAXE, TAXE.NUM",
          "SELECT SUM(TOTAL) FROM TAXE WHERE NUMKVB=?1",
          "SELECT TACHES.NUM, TACHES.DATE, DTECH, DTALERTE, TACHES.LIB, AUTEUR, RESP, NOTES, CLO, NUMLIEN, CPT.NUM, "
          "CPT.CLASSE, CPT.NCPT, CPT.LIB FROM TACHES LEFT JOIN CPT ON CPT.NUM=TACHES.NUMLIEN WHERE TACHES.NUM<>0 "
          "AND NUMLIEN=?1 AND (CLO=0 OR CLO IS NULL) ORDER BY TACHES.DATE, TACHES.NUM",
          "SELECT * FROM ECR WHERE NUMCPT=?1 ORDER BY AVANCE, NOECR, DATE, NUM",
          "SELECT * FROM ECR WHERE NUMCPT=?1 ORDER BY NOECR"}) {
        sqlite3_stmt* statement = kvbbench::PrepareRaw(raw, sql);
        // A statement that cannot be prepared stops the program, since a missing read would make
        // the raw side look faster than it is.
        if (!statement)
            qFatal("%s: %s", sql, sqlite3_errmsg(raw));
        // The list of categories takes no parameter. In the others ?1 is a single parameter even
        // where it is written more than once, so one bind is enough.
        if (sqlite3_bind_parameter_count(statement) > 0)
            sqlite3_bind_int(statement, 1, gShownAccount);
        reads.push_back(statement);
    }
    for (auto _ : state) {
        for (sqlite3_stmt* statement : reads)
            benchmark::DoNotOptimize(kvbbench::ReadRaw(statement));
    }
    // The statements are finalised before the close, because sqlite3_close refuses a connection
    // that still has statements.
    for (sqlite3_stmt* statement : reads)
        sqlite3_finalize(statement);
    sqlite3_close(raw);
}

// The function names registered here are the ones main passes as strings, so renaming a benchmark
// means changing both places.
BENCHMARK(BM_GetLastNoEcr_Layer)->Unit(benchmark::kMillisecond)->Repetitions(3);
BENCHMARK(BM_GetLastNoEcr_Raw)->Unit(benchmark::kMillisecond)->Repetitions(3);
BENCHMARK(BM_OpenCard_Layer)->Unit(benchmark::kMillisecond)->Repetitions(3);
BENCHMARK(BM_OpenCard_Raw)->Unit(benchmark::kMillisecond)->Repetitions(3);

} // namespace

int main(int argc, char** argv)
{
    // Qt reads the platform name when the application object is built, so it is set first. With
    // "offscreen" the account window needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    return kvbbench::RunComparisons(argc, argv, {{"GetLastNoEcr", "BM_GetLastNoEcr_Layer", "BM_GetLastNoEcr_Raw"}, {"OpenCard", "BM_OpenCard_Layer", "BM_OpenCard_Raw"}});
}
