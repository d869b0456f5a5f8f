// The activity journal searched with its ditto display, and the audit of changes counted per kind
// without print, each over about 50 000 rows, beside the same reads made the plainest way: the
// rows stepped through on a raw SQLite connection, and one COUNT per kind.
#include "bench/benchaccounts.h"
#include "bench/benchrunner.h"
#include "bench/rawsqlite.h"
#include "core/records/year/maindb.h"
#include "core/records/prefs/prefs.h"
#include "platform/db/files/database.h"
#include "platform/os/paths/programfolders.h"
#include "platform/vb/variant/conversions.h"
#include "reports/audit/auditmodifs.h"
#include "schema/catalogue/newdatabase.h"
#include "shell/users/userhistosearch.h"

#include <QCoreApplication>
#include <QDir>
#include <benchmark/benchmark.h>
#include <cstdio>

namespace {

// Both the creation of the year and the raw connections take their path from here, so the two
// sides of a comparison read the same file.
QString YearPath()
{
    return kvbbench::BenchFolder().filePath(QStringLiteral("data/KVB.MDB"));
}

// 25 rows doubled eleven times: 51 200 rows of each table.
void OpenYear()
{
    // Each benchmark calls this on entry, and the library may enter a benchmark function several
    // times. Without the flag a later call would create and fill the year again.
    static bool made = false;
    if (made)
        return;
    made = true;
    platform::ProgramFolders::setData(kvbbench::BenchFolder().filePath(QStringLiteral("data")));
    platform::ProgramFolders::setWork(kvbbench::BenchFolder().filePath(QStringLiteral("work")));
    // SQLite creates a missing database file but not its folder, so the folder is made first.
    QDir().mkpath(kvbbench::BenchFolder().filePath(QStringLiteral("data")));
    platform::db::Database year = kvb::CreateAccountingYearDb(YearPath());
    // WritePref, ReadUserHisto and PrintAuditModifs are passed no database, so the year is
    // installed before the first of them runs.
    kvb::InstallMainDb(year);
    kvb::WritePref(kvb::Pref::DateComptable, QStringLiteral("15/06/2024"));
    // Journal rows fall five to a day from 1 to 5 March, all at 09:00: i = 7 gives 2 March, type
    // 19, INDICE 3. Audit rows take eleven codes in turn, so codes 1, 2 and 3 get three rows and
    // the other eight get two.
    for (int i = 0; i < 25; ++i) {
        year.Execute(QStringLiteral("INSERT INTO USERHISTO ([USER], USERDEST, [DATE], [TYPE], INDICE, LIB) VALUES (?, ?, ?, ?, ?, ?)"),
                     {QStringLiteral("JD"), QStringLiteral("AB"), platform::CDate(QStringLiteral("%1/03/2024 09:00:00").arg(1 + i / 5)),
                      i % 2 == 0 ? 2 : 19, 1 + i % 5, QStringLiteral("Ligne du journal numéro %1").arg(i)});
        year.Execute(QStringLiteral("INSERT INTO MODIFPARAM ([DATE], USERREF, TYPEMODIF, VAR, OLDVAL, NEWVAL) VALUES (?, ?, ?, ?, ?, ?)"),
                     {platform::CDate(QStringLiteral("%1/03/2024").arg(1 + i)), i % 3 == 0 ? QStringLiteral("***") : QStringLiteral("JD"),
                      QList<int>{1, 2, 3, 4, 5, 6, 7, 15, 16, 17, 20}.at(i % 11), QStringLiteral("Paramètre"),
                      QStringLiteral("411000 Ancien"), QStringLiteral("411000 Nouveau")});
    }
    // Each pass inserts what the table held when the statement began, so it doubles exactly: 25,
    // 50, 100, up to 25 × 2048 = 51 200. NUM is left out of the journal's column list, so a copy
    // does not repeat its source's number.
    for (int i = 0; i < 11; ++i) {
        year.Execute(QStringLiteral("INSERT INTO USERHISTO ([USER], USERDEST, [DATE], [TYPE], INDICE, LIB) "
                                    "SELECT [USER], USERDEST, [DATE], [TYPE], INDICE, LIB FROM USERHISTO"));
        year.Execute(QStringLiteral("INSERT INTO MODIFPARAM ([DATE], USERREF, TYPEMODIF, VAR, OLDVAL, NEWVAL) "
                                    "SELECT [DATE], USERREF, TYPEMODIF, VAR, OLDVAL, NEWVAL FROM MODIFPARAM"));
    }
}

void BM_JournalSearch(benchmark::State& state)
{
    OpenYear();
    for (auto _ : state) {
        const QList<kvb::UserHistoRow> rows = kvb::ReadUserHisto(kvb::BuildUserHistoQuery({}));
        // Counting the cells makes the building of each row's display part of the measured time.
        qsizetype cells = 0;
        for (const kvb::UserHistoRow& row : rows)
            cells += kvb::UserHistoGridCells(row).size();
        benchmark::DoNotOptimize(cells);
    }
}

void BM_JournalSearch_Raw(benchmark::State& state)
{
    OpenYear();
    sqlite3* raw = kvbbench::OpenRaw(YearPath());
    for (auto _ : state) {
        // Ten thousand or so rows share each date, so NUM settles the order within a day.
        sqlite3_stmt* statement = kvbbench::PrepareRaw(raw, "SELECT * FROM USERHISTO WHERE NUM>0 ORDER BY DATE DESC, NUM ASC");
        qsizetype bytes = 0;
        while (sqlite3_step(statement) == SQLITE_ROW) {
            // Asking for the byte length makes SQLite produce every value; a number is converted
            // to text for it, and a NULL counts 0.
            for (int column = 0; column < sqlite3_column_count(statement); ++column)
                bytes += sqlite3_column_bytes(statement, column);
        }
        // A connection with an unfinalized statement refuses sqlite3_close, so each pass releases
        // its own.
        sqlite3_finalize(statement);
        benchmark::DoNotOptimize(bytes);
    }
    sqlite3_close(raw);
}

kvb::AuditKinds AuditKindsWithoutBankDetails()
{
    kvb::AuditKinds kinds;
    // The fill comes first, since it would overwrite the one kind switched off after it.
    kinds.fill(true);
    kinds[kvb::AuditKindRib] = false;
    return kinds;
}

void BM_AuditCount(benchmark::State& state)
{
    OpenYear();
    const kvb::AuditKinds kinds = AuditKindsWithoutBankDetails();
    for (auto _ : state)
        benchmark::DoNotOptimize(kvb::PrintAuditModifs(false, QString(), QString(), QString(), QString(), kinds));
}

void BM_AuditCount_Raw(benchmark::State& state)
{
    OpenYear();
    sqlite3* raw = kvbbench::OpenRaw(YearPath());
    for (auto _ : state) {
        qint64 total = 0;
        // These are the eleven codes OpenYear seeds, so each row is counted once: 3 × 6144 + 8 ×
        // 4096 = 51 200.
        for (int code : {1, 2, 3, 4, 5, 6, 7, 15, 16, 17, 20}) {
            sqlite3_stmt* statement = kvbbench::PrepareRaw(raw, "SELECT COUNT(*) FROM MODIFPARAM WHERE TYPEMODIF=?");
            sqlite3_bind_int(statement, 1, code);
            if (sqlite3_step(statement) == SQLITE_ROW)
                total += sqlite3_column_int64(statement, 0);
            sqlite3_finalize(statement);
        }
        benchmark::DoNotOptimize(total);
    }
    sqlite3_close(raw);
}

BENCHMARK(BM_JournalSearch)->Unit(benchmark::kMillisecond)->Repetitions(3);
BENCHMARK(BM_JournalSearch_Raw)->Unit(benchmark::kMillisecond)->Repetitions(3);
BENCHMARK(BM_AuditCount)->Unit(benchmark::kMillisecond)->Repetitions(3);
BENCHMARK(BM_AuditCount_Raw)->Unit(benchmark::kMillisecond)->Repetitions(3);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    // The names given here are those of the registered functions, so renaming a benchmark means
    // changing it here too.
    return kvbbench::RunComparisons(argc, argv, {{"Journal de bord, 51 200 lignes affichées", "BM_JournalSearch", "BM_JournalSearch_Raw"}, {"Suivi des modifications sans impression, 51 200 lignes", "BM_AuditCount", "BM_AuditCount_Raw"}});
}
