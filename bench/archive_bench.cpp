// The account archive: its rebuild from 10 year copies of 100,000 lines each, its verification
// against the open year, and the entry-list text of an account of 20,000 lines with its archived
// years; beside raw SQLite doing the same work the plainest way on the same files (attached year
// copies copied with INSERT ... SELECT, the sums per account, the account's lines read in order).
#include "archives/entrylist/ecrlisttext.h"
#include "archives/store/archivebuild.h"
#include "archives/store/archivedb.h"
#include "archives/store/archivetables.h"
#include "archives/store/archiveverify.h"
#include "bench/benchaccounts.h"
#include "bench/benchrunner.h"
#include "bench/rawsqlite.h"
#include "core/records/year/archivenames.h"
#include "core/records/year/maindb.h"
#include "core/records/prefs/prefs.h"
#include "platform/db/files/database.h"
#include "platform/os/paths/programfolders.h"
#include "schema/catalogue/newdatabase.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <sqlite3.h>

namespace db = platform::db;

namespace {

constexpr int kYears = 10;
constexpr int kYearLines = 100000;
constexpr int kAccounts = 1000;
// Spread over the ten year copies: 2,000 lines in each.
constexpr int kShownLines = 20000;
constexpr int kShown = 1; // the NUM of the account of 20,000 lines

// year is an index from 1, not a calendar year: 1 gives 2011 and 10 gives 2020.
QString YearCopyPath(int year)
{
    return kvbbench::BenchFolder().filePath(QStringLiteral("ANT/KVB31-12-%1.mdb").arg(2010 + year));
}

// Deleting first leaves one row for num, whether or not the new database already had one.
void SetYearPref(db::Database year, int num, const QString& value)
{
    year.Execute("DELETE FROM PREF WHERE NUM=?", {num});
    year.Execute("INSERT INTO PREF (NUM, PREF) VALUES (?, ?)", {num, value});
}

// One year: kAccounts clients, the first one taking 2,000 lines a year, the others sharing the rest.
void FillYear(const QString& file, int year)
{
    // The program's own code makes the tables and the preferences go through its connection; that
    // one is closed before the raw connection writes the lines in a single transaction.
    db::Database made = kvb::CreateAccountingYearDb(file);
    SetYearPref(made, 2, QStringLiteral("31/12/%1").arg(year));
    SetYearPref(made, 58, QStringLiteral("01/01/%1").arg(year));
    SetYearPref(made, 62, QStringLiteral("1"));
    SetYearPref(made, 156, QStringLiteral("01/01/2002"));
    made.Close();
    sqlite3* raw = kvbbench::OpenRaw(file);
    sqlite3_exec(raw, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt* account = kvbbench::PrepareRaw(
        raw, "INSERT INTO CPT (NUM, CLASSE, NCPT, LIB, TYPE, DEBIT, CREDIT, REF) VALUES (?, '4110', ?, ?, 0, 0, 0, '')");
    for (int num = 1; num <= kAccounts; ++num) {
        const QByteArray ncpt = QStringLiteral("%1").arg(num, 6, 10, QLatin1Char('0')).toLatin1();
        const QByteArray lib = QStringLiteral("CLIENT %1").arg(num).toLatin1();
        sqlite3_bind_int(account, 1, num);
        sqlite3_bind_text(account, 2, ncpt.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(account, 3, lib.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_step(account);
        sqlite3_reset(account);
    }
    sqlite3_finalize(account);
    sqlite3_stmt* line = kvbbench::PrepareRaw(
        raw, "INSERT INTO ECR (AVANCE, NOECR, NUMCPT, NUMJRL, DATE, PIECE, LIBELLE, MT, CENTRALISE, DEV) "
             "VALUES (0, ?, ?, 41, ?, 'R0000001', 'LIGNE DE COMPTE', ?, 0, 0)");
    // 100000 / (20000 / 10) = 50: every fiftieth line goes to the shown account.
    const int shownEvery = kYearLines / (kShownLines / kYears);
    for (int i = 0; i < kYearLines; ++i) {
        // Multiplying before dividing spreads the lines evenly over the year. The largest product,
        // 99999 * 364, still fits an int and gives day 363, so a year of 365 days ends on 30
        // December.
        const QByteArray date = QDate(year, 1, 1).addDays(i * 364 / kYearLines).toString(Qt::ISODate).toLatin1();
        sqlite3_bind_int(line, 1, i / 2 + 2);
        // The remainder runs from 0 to 998, so the other lines fall on NUM 2 to 1000 and never on
        // the shown account.
        sqlite3_bind_int(line, 2, i % shownEvery == 0 ? kShown : 2 + i % (kAccounts - 1));
        sqlite3_bind_text(line, 3, date.constData(), -1, SQLITE_TRANSIENT);
        // The shown account gets 667 lines of -12.5 and 1,333 of 10 a year, a balance of 4,992.5.
        // Both amounts are exact in binary, so sums carry no rounding.
        sqlite3_bind_double(line, 4, i % 3 == 0 ? -12.5 : 10.0);
        sqlite3_step(line);
        sqlite3_reset(line);
    }
    sqlite3_finalize(line);
    sqlite3_exec(raw, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(raw);
}

// The open year 2021 and the year copies 2011 to 2020, made once.
const QString& CurrentPath()
{
    // Filling a year line by line is slow, so one copy is filled and duplicated, and only
    // preferences 2 and 58 are changed. The lines in the duplicates keep their 2011 dates, which
    // still fall before the 2021-01-01 limit of the archive queries.
    static const QString path = [] {
        QDir().mkpath(kvbbench::BenchFolder().filePath("ANT"));
        const QString first = YearCopyPath(1);
        FillYear(first, 2011);
        for (int year = 2; year <= kYears; ++year) {
            QFile::copy(first, YearCopyPath(year));
            db::Database copy = db::Database::Open(YearCopyPath(year));
            SetYearPref(copy, 2, QStringLiteral("31/12/%1").arg(2010 + year));
            SetYearPref(copy, 58, QStringLiteral("01/01/%1").arg(2010 + year));
            copy.Close();
        }
        const QString file = kvbbench::BenchFolder().filePath("KVB.MDB");
        FillYear(file, 2021);
        return file;
    }();
    return path;
}

// The safety copies go to the data folder's "-SAV" sibling: both stay in the temporary folder.
void OpenCurrent(db::Database& year)
{
    QDir().mkpath(kvbbench::BenchFolder().filePath("data"));
    platform::ProgramFolders::setData(kvbbench::BenchFolder().filePath("data"));
    // The year is installed before ArchDbPath is asked for the archive's path. The archive is
    // created only when missing, so what a rebuild wrote is still there for the later cases.
    year = db::Database::Open(CurrentPath());
    kvb::InstallMainDb(year);
    if (!QFile::exists(kvb::ArchDbPath())) {
        db::Database archive = db::Database::Create(kvb::ArchDbPath());
        kvb::CreateArchCptTables(archive);
        archive.Close();
    }
}

// Run before a raw connection takes over the same files, so that the program holds neither
// database open meanwhile.
void CloseCurrent(db::Database& year)
{
    kvb::CloseArchDb();
    kvb::ForgetMainDb();
    year.Close();
}

void BM_Archive_Rebuild_Layer(benchmark::State& state)
{
    db::Database year;
    OpenCurrent(year);
    for (auto _ : state)
        kvb::GenereArchive(true);
    CloseCurrent(year);
}

// The year is opened and closed again only to learn the archive's path and to have the file made
// if it is missing; neither is timed.
void BM_Archive_Rebuild_Raw(benchmark::State& state)
{
    db::Database year;
    OpenCurrent(year);
    const QString archivePath = kvb::ArchDbPath();
    CloseCurrent(year);
    sqlite3* raw = kvbbench::OpenRaw(archivePath);
    for (auto _ : state) {
        // Without emptying the tables, each iteration would add the lines of all ten copies again.
        sqlite3_exec(raw, "BEGIN; DELETE FROM CPT; DELETE FROM ECR; COMMIT", nullptr, nullptr, nullptr);
        // Unqualified names mean the archive, the main database here, and Y the attached copy.
        // DEBIT and CREDIT are set anew from each copy, so the last one decides them: 8,337.5 and
        // 13,330 for the shown account.
        for (int y = 1; y <= kYears; ++y) {
            const QByteArray attach = "ATTACH '" + QFile::encodeName(YearCopyPath(y)) + "' AS Y";
            sqlite3_exec(raw, attach.constData(), nullptr, nullptr, nullptr);
            sqlite3_exec(raw,
                         "BEGIN;"
                         "INSERT OR REPLACE INTO CPT (NUM, NCPT, CLASSE, LIB, TYPE, REF, DEBIT, CREDIT) "
                         "SELECT NUM, NCPT, CLASSE, LIB, TYPE, REF, 0, 0 FROM Y.CPT;"
                         "INSERT INTO ECR (NOECR, NUMCPT, NUMJRL, DATE, PIECE, LIBELLE, MT, AVANCE, DEV) "
                         "SELECT NOECR, NUMCPT, NUMJRL, DATE, PIECE, LIBELLE, MT, AVANCE, DEV FROM Y.ECR "
                         "WHERE AVANCE=0 OR AVANCE IS NULL ORDER BY NUMCPT, NOECR, DATE, NUM;"
                         "UPDATE CPT SET DEBIT=(SELECT -SUM(MT) FROM Y.ECR WHERE NUMCPT=CPT.NUM AND MT<0), "
                         "CREDIT=(SELECT SUM(MT) FROM Y.ECR WHERE NUMCPT=CPT.NUM AND MT>=0);"
                         "COMMIT",
                         nullptr, nullptr, nullptr);
            // Frees the name Y for the next copy. It comes after the COMMIT, since a database
            // still used by a transaction cannot be detached.
            sqlite3_exec(raw, "DETACH Y", nullptr, nullptr, nullptr);
        }
    }
    sqlite3_close(raw);
}

// The open year on a plain connection, the archive attached as A.
sqlite3* RawWithArchive()
{
    // Opening through the program first makes sure the archive exists, as ATTACH would otherwise
    // create an empty file without tables. The caller closes the returned connection.
    db::Database year;
    OpenCurrent(year);
    const QString archivePath = kvb::ArchDbPath();
    CloseCurrent(year);
    sqlite3* raw = kvbbench::OpenRaw(CurrentPath());
    const QByteArray attach = "ATTACH '" + QFile::encodeName(archivePath) + "' AS A";
    sqlite3_exec(raw, attach.constData(), nullptr, nullptr, nullptr);
    return raw;
}

// The open year's opening entries agree with the archive, so the verification finds it sound.
void MatchOpenings()
{
    // Old opening lines go first, so calling it again does not double them. With the ten copies
    // archived, the shown account opens at 10 * 4,992.5 = 49,925. An empty archive gives no
    // opening lines at all.
    sqlite3* raw = RawWithArchive();
    sqlite3_exec(raw,
                 "BEGIN; DELETE FROM main.ECR WHERE NOECR=1;"
                 "INSERT INTO main.ECR (AVANCE, NOECR, NUMCPT, NUMJRL, DATE, PIECE, LIBELLE, MT, CENTRALISE, DEV) "
                 "SELECT 0, 1, NUMCPT, 0, '2021-01-01', '', 'R*31/12/2020', SUM(MT), 0, 0 FROM A.ECR "
                 "WHERE DATE<='2021-01-01' GROUP BY NUMCPT; COMMIT",
                 nullptr, nullptr, nullptr);
    sqlite3_close(raw);
}

void BM_Archive_Verify_Layer(benchmark::State& state)
{
    // Writes to the open year through a connection of its own, so it runs before the program opens
    // that file.
    MatchOpenings();
    db::Database year;
    OpenCurrent(year);
    for (auto _ : state) {
        benchmark::DoNotOptimize(kvb::VerifArchive());
        // Closed inside the loop, so that no iteration starts with the archive left open by the
        // one before; the closing counts in the time.
        kvb::CloseArchDb();
    }
    CloseCurrent(year);
}

void BM_Archive_Verify_Raw(benchmark::State& state)
{
    sqlite3* raw = RawWithArchive();
    sqlite3_stmt* accounts = kvbbench::PrepareRaw(raw, "SELECT NUM FROM main.CPT WHERE CLASSE<>'' ORDER BY NCPT");
    sqlite3_stmt* opening = kvbbench::PrepareRaw(raw, "SELECT SUM(MT) FROM main.ECR WHERE NUMCPT=? AND NOECR=1 AND AVANCE=0");
    sqlite3_stmt* archived = kvbbench::PrepareRaw(raw, "SELECT SUM(MT) FROM A.ECR WHERE NUMCPT=? AND DATE<='2021-01-01'");
    for (auto _ : state) {
        double total = 0;
        while (sqlite3_step(accounts) == SQLITE_ROW) {
            const int num = sqlite3_column_int(accounts, 0);
            for (sqlite3_stmt* sum : {opening, archived}) {
                sqlite3_bind_int(sum, 1, num);
                // A sum without GROUP BY returns one row even when no line matches; its value is
                // then NULL, which SQLite reads as 0.
                if (sqlite3_step(sum) == SQLITE_ROW)
                    total += sqlite3_column_double(sum, 0);
                // A statement must be reset before it can be bound to the next account.
                sqlite3_reset(sum);
            }
        }
        sqlite3_reset(accounts);
        // The total checks nothing; it only keeps the sums from being optimised away.
        benchmark::DoNotOptimize(total);
    }
    for (sqlite3_stmt* statement : {accounts, opening, archived})
        sqlite3_finalize(statement);
    sqlite3_close(raw);
}

void BM_Archive_EcrListText_Layer(benchmark::State& state)
{
    db::Database year;
    OpenCurrent(year);
    kvb::SetArchDb(kvb::OpenArchDb());
    qsizetype rows = 0;
    for (auto _ : state) {
        db::Database used = year;
        const QString text = kvb::GetEcrListText(
            used, QStringLiteral("SELECT * FROM ECR WHERE NOECR>1 AND (AVANCE=0 OR AVANCE=NULL) AND NUMCPT=? ORDER BY NOECR,NUM"),
            1, 1, 2, 1, {kShown});
        // Counts the separators plus one, so an empty text would also show as one row.
        rows = text.count(u'\r') + 1;
    }
    state.counters["rows"] = double(rows);
    CloseCurrent(year);
}

void BM_Archive_EcrListText_Raw(benchmark::State& state)
{
    sqlite3* raw = RawWithArchive();
    sqlite3_stmt* archived = kvbbench::PrepareRaw(
        raw, "SELECT * FROM A.ECR WHERE NOECR>=1 AND NUMCPT=? AND DATE<='2021-01-01' ORDER BY DATE,NOECR,NUM");
    // Opening entry 1 is left out, because the balance already carries the archived lines it sums
    // up. After the raw rebuild that makes 20,000 archived lines and 2,000 of the open year.
    sqlite3_stmt* current = kvbbench::PrepareRaw(
        raw, "SELECT * FROM main.ECR WHERE NOECR>1 AND (AVANCE=0 OR AVANCE IS NULL) AND NUMCPT=? ORDER BY NOECR,NUM");
    for (auto _ : state) {
        QString text;
        double balance = 0;
        for (sqlite3_stmt* lines : {archived, current}) {
            sqlite3_bind_int(lines, 1, kShown);
            while (sqlite3_step(lines) == SQLITE_ROW) {
                // Columns are read by position from SELECT *, so a column inserted before the
                // eighth in either ECR table would shift what is read here.
                balance += sqlite3_column_double(lines, 7);
                text += QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(lines, 6))) + u'\t'
                        + QString::number(balance) + u'\r';
            }
            sqlite3_reset(lines);
        }
        benchmark::DoNotOptimize(text);
    }
    sqlite3_finalize(archived);
    sqlite3_finalize(current);
    sqlite3_close(raw);
}

// The order matters: the rebuild cases fill the archive that the verification and entry-list cases
// read.
BENCHMARK(BM_Archive_Rebuild_Layer)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_Archive_Rebuild_Raw)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_Archive_Verify_Layer)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Archive_Verify_Raw)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Archive_EcrListText_Layer)->Unit(benchmark::kMillisecond)->Repetitions(3);
BENCHMARK(BM_Archive_EcrListText_Raw)->Unit(benchmark::kMillisecond)->Repetitions(3);

} // namespace

// Wall time is compared, so time spent waiting for the disk counts as well as the processor's.
int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    return kvbbench::RunComparisons(argc, argv, {{"Rebuild", "BM_Archive_Rebuild_Layer", "BM_Archive_Rebuild_Raw"}, {"Verify", "BM_Archive_Verify_Layer", "BM_Archive_Verify_Raw"}, {"EcrListText", "BM_Archive_EcrListText_Layer", "BM_Archive_EcrListText_Raw"}}, kvbbench::MedianReporter::Clock::Wall);
}
