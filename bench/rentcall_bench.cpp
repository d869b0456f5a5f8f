// The rent calls of 5,000 monthly leases of three lots each (rent, CRL, charges, one other charge
// and the lease duty: five lines a lease), computed and written in one transaction; beside raw
// SQLite inserting the same 25,000 call lines in one transaction. A second line shows what part of
// the ratio the database itself takes: raw SQLite running every statement a call needs; the third
// what the call's own work adds to those statements.
#include "bench/benchaccounts.h"
#include "bench/benchrunner.h"
#include "bench/rawsqlite.h"
#include "core/records/year/maindb.h"
#include "core/records/prefs/prefs.h"
#include "platform/db/files/database.h"
#include "platform/db/statements/transaction.h"
#include "rents/engine/rentcall.h"
#include "rents/settings/rentsettings.h"
#include "schema/catalogue/newdatabase.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <functional>
#include <sqlite3.h>

namespace {

// These two counts size the generated year; the calls then loop on the same kLeases, so each lease
// asked for exists.
constexpr int kLeases = 5000;
constexpr int kLotsPerLease = 3;

QString YearPath()
{
    // Declared before the path so that the folder exists when the year is made in it. It lasts
    // until the program ends, and QTemporaryDir then deletes it with its content.
    static QTemporaryDir folder;
    static const QString path = [] {
        const QString made = folder.filePath("YEAR.MDB");
        platform::db::Database year = kvb::CreateAccountingYearDb(made);
        kvb::InstallMainDb(year);
        kvb::WritePref(kvb::Pref::DateComptable, QStringLiteral("15/05/2024"));
        const int owner = kvbbench::AddAccount(year, "4112", "000001", 0, "");
        const int tenant = kvbbench::AddAccount(year, "4111", "000001", 0, "");
        // The raw connection opens the same file next, so the year is first released and closed.
        kvb::ForgetMainDb();
        year.Close();

        sqlite3* raw = kvbbench::OpenRaw(made);
        sqlite3_exec(raw, "BEGIN", nullptr, nullptr, nullptr);
        // The number is bound once and used twice: ?1 in printf repeats the first parameter, and
        // the plain marks after it go on with 2 and 3, the tenant and the owner. CHAUTREDET is one
        // tab-separated record, whose 12,00 is the other charge each call has to write.
        sqlite3_stmt* lease = kvbbench::PrepareRaw(
            raw, "INSERT INTO BAIL (NUM, NOBAIL, NUMLOC, NUMPROP, PERIODICITE, TERME, ALIGNECIVIL, AVISDECALE, "
                 "DTENTREE, LOYER, LOYERANT, CH, TYPEDB, DB, TALOC, TAXTOUT, NINI, CAUTION, CHAUTREDET, INDICE, "
                 "HONOLOC, NONINDEXABLEDG, ILIBLOYER) VALUES (?, printf('%05d', ?1), ?, ?, 0, 1, 0, 0, "
                 "'2023-01-01', 600, 580, 50, 0, 0, 50, 0, 0, '1200,00', "
                 "'OM' || char(9) || 'Ordures ménagères' || char(9) || '12,00' || char(9) || char(9) || char(9), "
                 "'', 0, 1, 0)");
        // Same numbering as for the leases: 1 is the lot, repeated in printf, then 2 the owner and
        // 3 the lease.
        sqlite3_stmt* lot = kvbbench::PrepareRaw(raw, "INSERT INTO LOT (NUM, NOLOT, NUMPROP, NUMIMM, NUMBAIL, DTACHEVE, TYPEDB) "
                                                      "VALUES (?, printf('%05d', ?1), ?, 1, ?, '1990-05-01', 0)");
        sqlite3_stmt* link = kvbbench::PrepareRaw(raw, "INSERT INTO BAIL_LOT (NUMBAIL, NUMLOT) VALUES (?, ?)");
        for (int l = 1; l <= kLeases; ++l) {
            sqlite3_bind_int(lease, 1, l);
            sqlite3_bind_int(lease, 2, tenant);
            sqlite3_bind_int(lease, 3, owner);
            kvbbench::StepRaw(raw, lease);
            for (int k = 0; k < kLotsPerLease; ++k) {
                // Lots are numbered without gaps across leases: lease 1 has lots 1 to 3, lease 2
                // has 4 to 6, and lease 5000 ends at 15000.
                const int num = (l - 1) * kLotsPerLease + k + 1;
                sqlite3_bind_int(lot, 1, num);
                sqlite3_bind_int(lot, 2, owner);
                sqlite3_bind_int(lot, 3, l);
                kvbbench::StepRaw(raw, lot);
                // The lease is tied to its lots twice, by NUMBAIL in LOT and by a BAIL_LOT row.
                // The first-lot read of the raw benchmark goes through BAIL_LOT.
                sqlite3_bind_int(link, 1, l);
                sqlite3_bind_int(link, 2, num);
                kvbbench::StepRaw(raw, link);
            }
        }
        sqlite3_finalize(lease);
        sqlite3_finalize(lot);
        sqlite3_finalize(link);
        sqlite3_exec(raw, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(raw);
        return made;
    }();
    return path;
}

void ClearCalls(const QString& path)
{
    // Works on a connection of its own, closed before returning, so it must be called while no
    // other connection holds a transaction on the year. Each run then writes into an empty APPELS
    // instead of adding 25,000 lines to those of the last.
    sqlite3* raw = kvbbench::OpenRaw(path);
    sqlite3_exec(raw, "DELETE FROM APPELS", nullptr, nullptr, nullptr);
    sqlite3_close(raw);
}

void BM_RentCalls_Layer(benchmark::State& state)
{
    const QString path = YearPath();
    for (auto _ : state) {
        // Emptying the calls, opening the year and setting the preferences are preparation and
        // stay out of the measure, which covers only the transaction.
        state.PauseTiming();
        ClearCalls(path);
        platform::db::Database year = platform::db::Database::Open(path);
        kvb::InstallMainDb(year);
        // The preferences are written once the year is installed and before LoadParamLoyers is
        // called, so that the rent settings are loaded with these values in place.
        kvb::WritePref(kvb::Pref(74), QStringLiteral("2,5"));
        kvb::WritePref(kvb::Pref(75), QStringLiteral("2,5"));
        kvb::WritePref(kvb::Pref(76), QStringLiteral("1830"));
        kvb::WritePref(kvb::Pref(101), QStringLiteral("1830"));
        kvb::WritePref(kvb::Pref(102), QStringLiteral("Droit de bail"));
        kvb::WritePref(kvb::Pref(103), QStringLiteral("CRL"));
        kvb::WritePref(kvb::Pref(187), QStringLiteral("Loyer"));
        kvb::LoadParamLoyers();
        state.ResumeTiming();
        // All 5,000 leases share a single transaction, as on the raw side; with one commit a
        // lease, the comparison would mostly measure the disk.
        platform::db::RunInTransaction([] {
            for (int l = 1; l <= kLeases; ++l)
                kvb::CalculAppelsBail(QStringLiteral("01/05/2024"), l, kvb::CallNewLines);
        });
        // The year is released outside the measure, then the timer is restarted: the library
        // expects it to be running when the loop comes round.
        state.PauseTiming();
        kvb::ForgetMainDb();
        year.Close();
        state.ResumeTiming();
    }
}

// The five lines a lease's call writes, by the prepared insert of APPELS.
void InsertCallLines(sqlite3* raw, sqlite3_stmt* insert, int lease)
{
    // The three arrays go together by index, and the loop below counts their five items by hand,
    // so a line added to one must be added to all and to the count. A lease comes to 600 + 7.5 +
    // 50 + 12 + 15 = 684.5.
    const char* codes[] = {"L05", "TA05", "C05", "OM05", "DB05"};
    const char* labels[] = {"Loyer - MAI 2024", "CRL - MAI 2024", "Prov. ch. - MAI 2024", "Ordures ménagères - MAI 2024",
                            "Droit de bail - MAI 2024"};
    const double amounts[] = {600, 7.5, 50, 12, 15};
    for (int i = 0; i < 5; ++i) {
        sqlite3_bind_int(insert, 1, lease);
        // SQLITE_STATIC spares a copy; it is allowed because string literals live as long as the
        // program.
        sqlite3_bind_text(insert, 2, codes[i], -1, SQLITE_STATIC);
        sqlite3_bind_text(insert, 3, labels[i], -1, SQLITE_STATIC);
        sqlite3_bind_double(insert, 4, amounts[i]);
        sqlite3_bind_int(insert, 5, i + 1);
        kvbbench::StepRaw(raw, insert);
    }
}

// One timed run on raw SQLite, in one transaction with the insert of APPELS prepared: the calls
// are left to `calls`, the lines written by the run before cleared out of the time.
void RunRaw(benchmark::State& state, const std::function<void(sqlite3*, sqlite3_stmt* insert)>& calls)
{
    // Asked for before the loop, so that generating the year, if this is the first benchmark to
    // need it, is not timed.
    const QString path = YearPath();
    for (auto _ : state) {
        state.PauseTiming();
        ClearCalls(path);
        state.ResumeTiming();
        // Unlike in the layer benchmark, opening, preparing, committing and closing are all inside
        // the measure here.
        sqlite3* raw = kvbbench::OpenRaw(path);
        sqlite3_exec(raw, "BEGIN", nullptr, nullptr, nullptr);
        sqlite3_stmt* insert = kvbbench::PrepareRaw(
            raw, "INSERT INTO APPELS (NUMBAIL, CODE, LIB, MT, ORIGINE, ORDRE) VALUES (?, ?, ?, ?, 1, ?)");
        // The callback must neither finalize the insert nor end the transaction, both of which are
        // done below. Statements it prepares itself it must finalize, or the close would be
        // refused.
        calls(raw, insert);
        sqlite3_finalize(insert);
        sqlite3_exec(raw, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(raw);
    }
}

void BM_RentCalls_Raw(benchmark::State& state)
{
    RunRaw(state, [](sqlite3* raw, sqlite3_stmt* insert) {
        for (int l = 1; l <= kLeases; ++l)
            InsertCallLines(raw, insert, l);
    });
}

// The statements a call cannot do without, run straight on the engine with nothing computed: per
// lease a savepoint, the lease and first-lot reads, the five lines and the lease's update.
void BM_RentCalls_RawSameStatements(benchmark::State& state)
{
    RunRaw(state, [](sqlite3* raw, sqlite3_stmt* insert) {
        // The savepoint nests in the transaction RunRaw has opened: releasing it folds the lease's
        // writes into that transaction, and nothing is committed before the final COMMIT.
        sqlite3_stmt* begin = kvbbench::PrepareRaw(raw, "SAVEPOINT lease");
        sqlite3_stmt* release = kvbbench::PrepareRaw(raw, "RELEASE lease");
        sqlite3_stmt* lease = kvbbench::PrepareRaw(
            raw, "SELECT NUM, NUMPROP, NOBAIL, TYPEBAIL, ILIBLOYER, TYPEINDICE, INDICE, LOYER, LOYERANT, CH, DB, "
                 "TALOC, HONOLOC, TYPEDB, TAXTOUT, NINI, NONINDEXABLEDG, CAUTION, CHAUTREDET, DTINDEX, DTENTREE, "
                 "DTFIN, DTAPPEL, PERIODICITE, TERME, ALIGNECIVIL, AVISDECALE FROM BAIL WHERE NUM=?1");
        // Reads one lot out of the three, the first by link number. The left join with IFNULL
        // still returns a row when the link has no valid lot, with empty lot columns.
        sqlite3_stmt* lot = kvbbench::PrepareRaw(
            raw, "SELECT L.NUM, L.NUMPROP, L.DTACHEVE, L.HONO, L.GARDECH, L.GARDEDB, L.HONOTOUT, L.HONOLOYER, "
                 "L.HONODB, L.HONOCH, L.HONOTA, L.HONOTFL, L.HONOOM FROM BAIL_LOT B LEFT JOIN LOT L ON "
                 "L.NUM=IFNULL(CAST(B.NUMLOT AS INTEGER), 0) WHERE B.NUMBAIL=?1 ORDER BY B.NUM LIMIT 1");
        sqlite3_stmt* update = kvbbench::PrepareRaw(raw, "UPDATE BAIL SET CHAUTREDET=?1, CHAUTRE=?2, DTAPPEL=?3 WHERE NUM=?4");
        // The same text as the year was filled with, so the update rewrites CHAUTREDET with an
        // equal value, and CHAUTRE takes its amount, 12.
        const char* detail = "OM\tOrdures ménagères\t12,00\t\t\t";
        double read = 0;
        for (int l = 1; l <= kLeases; ++l) {
            kvbbench::StepRaw(raw, begin);
            sqlite3_bind_int(lease, 1, l);
            // Binding at the next turn requires a statement that is no longer running, so the loop
            // relies on ReadRaw and StepRaw leaving theirs reset.
            read += kvbbench::ReadRaw(lease);
            sqlite3_bind_int(lot, 1, l);
            read += kvbbench::ReadRaw(lot);
            InsertCallLines(raw, insert, l);
            sqlite3_bind_text(update, 1, detail, -1, SQLITE_STATIC);
            sqlite3_bind_double(update, 2, 12);
            sqlite3_bind_text(update, 3, "2024-05-01 00:00:00", -1, SQLITE_STATIC);
            sqlite3_bind_int(update, 4, l);
            kvbbench::StepRaw(raw, update);
            kvbbench::StepRaw(raw, release);
        }
        // Using the sum keeps the compiler from treating the reads as useless.
        benchmark::DoNotOptimize(read);
        for (sqlite3_stmt* statement : {begin, release, lease, lot, update})
            sqlite3_finalize(statement);
    });
}

// Each repetition does the whole set of calls once. YearPath is shared, so the three benchmarks
// work in turn on the same file.
BENCHMARK(BM_RentCalls_Layer)->Unit(benchmark::kMillisecond)->Repetitions(3)->Iterations(1);
BENCHMARK(BM_RentCalls_Raw)->Unit(benchmark::kMillisecond)->Repetitions(3)->Iterations(1);
BENCHMARK(BM_RentCalls_RawSameStatements)->Unit(benchmark::kMillisecond)->Repetitions(3)->Iterations(1);

} // namespace

int main(int argc, char** argv)
{
    // The raw side runs after the calls: it would otherwise be timed faulting in, or not, what the
    // calls' frees gave back.
    kvbbench::KeepGrownHeap();
    // Has to be set before QApplication is built, which is when Qt chooses its platform.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    // The statements benchmark serves twice, first measured against plain raw, then as the
    // reference for the layer. The second and third ratios multiplied together therefore give the
    // first.
    return kvbbench::RunComparisons(argc, argv,
                                    {{"Rent calls of 5,000 leases of three lots (mode -1)", "BM_RentCalls_Layer",
                                      "BM_RentCalls_Raw"},
                                     {"Raw, with the reads, savepoint and update a call needs", "BM_RentCalls_RawSameStatements",
                                      "BM_RentCalls_Raw"},
                                     {"Rent calls beside raw with those statements", "BM_RentCalls_Layer",
                                      "BM_RentCalls_RawSameStatements"}});
}
