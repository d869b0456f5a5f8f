// The main window's task reminder, one tick: the current user's open tasks and those in alert
// counted among 20 000 tasks, beside the same count made the plainest way on a raw SQLite
// connection. The tick's time is what the main window spends each second.
#include "bench/benchaccounts.h"
#include "bench/benchrunner.h"
#include "bench/rawsqlite.h"
#include "core/records/year/maindb.h"
#include "core/records/prefs/prefs.h"
#include "core/users/currentuser.h"
#include "platform/db/files/database.h"
#include "platform/db/files/workspace.h"
#include "platform/os/paths/programfolders.h"
#include "schema/catalogue/newdatabase.h"
#include "tasks/reminder/taskreminder.h"

#include <QCoreApplication>
#include <QDir>
#include <benchmark/benchmark.h>

namespace {

// Times one reminder tick against a hand-written count over the same year database. OpenYear fills
// that database on its first call, installs it as the main one and makes AB the current user; both
// benchmarks call it before their loop, so the filling is not timed. The raw benchmark opens its
// own connection on the same path, and main pairs the two results by name. The day is fixed, so
// the counts do not depend on when it runs.
const QDate benchToday(2025, 6, 11);

QString YearPath()
{
    return kvbbench::BenchFolder().filePath(QStringLiteral("data/KVB.MDB"));
}

// 20 000 tasks of five recipients, one in four closed, alert dates spread over two months.
void OpenYear()
{
    // The library enters a benchmark function again for each repetition and while it settles the
    // iteration count; this flag keeps the year from being made and filled again.
    static bool made = false;
    if (made)
        return;
    made = true;
    platform::ProgramFolders::setData(kvbbench::BenchFolder().filePath(QStringLiteral("data")));
    platform::ProgramFolders::setWork(kvbbench::BenchFolder().filePath(QStringLiteral("work")));
    QDir().mkpath(kvbbench::BenchFolder().filePath(QStringLiteral("data")));
    platform::db::Database year = kvb::CreateAccountingYearDb(YearPath());
    kvb::InstallMainDb(year);
    // AB is in RESP where i % 5 is 0, 4,000 tasks; those with i % 20 at 0 are closed, which leaves
    // 3,000 open.
    const QStringList users{QStringLiteral("AB"), QStringLiteral("CD"), QStringLiteral("EF"), QStringLiteral("GH"), QStringLiteral("IJ")};
    platform::db::Workspace::Default().BeginTrans();
    for (int i = 0; i < 20000; ++i) {
        // Runs from 30 days before benchToday to 29 after it: i = 45 gives +15.
        const QDate alert = benchToday.addDays(i % 60 - 30);
        year.Execute(QStringLiteral("INSERT INTO TACHES (LIB, DATE, DTECH, DTALERTE, AUTEUR, RESP, CLO, NUMLIEN) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                     {QStringLiteral("Tâche %1").arg(i), benchToday.addDays(-i % 200), alert.addDays(7),
                      i % 7 == 0 ? platform::Variant::Null() : platform::Variant(alert), users[(i + 1) % 5], users[i % 5],
                      i % 4 == 0 ? 1 : 0, i % 500});
    }
    platform::db::Workspace::Default().CommitTrans();
    kvb::SetCurrentUserRef(QStringLiteral("AB"));
}

void BM_ReminderTick(benchmark::State& state)
{
    OpenYear();
    for (auto _ : state) {
        // Drops what the previous tick left, so each iteration starts from the same default state.
        kvb::TaskReminder() = {};
        benchmark::DoNotOptimize(kvb::TaskReminderTick(false, benchToday));
    }
}

void BM_ReminderTick_Raw(benchmark::State& state)
{
    OpenYear();
    sqlite3* raw = kvbbench::OpenRaw(YearPath());
    sqlite3_stmt* statement = kvbbench::PrepareRaw(raw, "SELECT COUNT(*), SUM(COALESCE(DTALERTE, DTECH) <= ?) FROM TACHES "
                                                        "WHERE RESP = ? AND (CLO = 0 OR CLO IS NULL)");
    // Dates compare as text: 2025-06-11T10:00:00 sorts below this bound but would sort above a
    // bare 2025-06-11.
    const QByteArray today = benchToday.toString(Qt::ISODate).toLatin1() + "T23:59:59";
    for (auto _ : state) {
        sqlite3_bind_text(statement, 1, today.constData(), -1, SQLITE_STATIC);
        sqlite3_bind_text(statement, 2, "AB", -1, SQLITE_STATIC);
        qint64 counts = 0;
        if (sqlite3_step(statement) == SQLITE_ROW)
            counts = sqlite3_column_int64(statement, 0) + sqlite3_column_int64(statement, 1);
        // SQLite refuses new bindings on a stepped statement until it is reset.
        sqlite3_reset(statement);
        benchmark::DoNotOptimize(counts);
    }
    sqlite3_finalize(statement);
    sqlite3_close(raw);
}

BENCHMARK(BM_ReminderTick)->Unit(benchmark::kMillisecond)->Repetitions(3);
BENCHMARK(BM_ReminderTick_Raw)->Unit(benchmark::kMillisecond)->Repetitions(3);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    return kvbbench::RunComparisons(argc, argv, {{"Rappel des tâches, un tic sur 20 000 tâches", "BM_ReminderTick", "BM_ReminderTick_Raw"}});
}
