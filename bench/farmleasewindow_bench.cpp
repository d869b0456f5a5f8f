// The farm-lease window on a year of 5,000 farm leases, each with its owner and tenant: its
// opening (the list of every lease with both accounts, the first lease loaded), beside raw SQLite
// reading the same rows; and the save of a lease of 300 parcels, beside raw SQLite rewriting them.
#include "bench/benchaccounts.h"
#include "bench/benchrunner.h"
#include "bench/rawsqlite.h"
#include "core/records/year/maindb.h"
#include "core/records/prefs/prefs.h"
#include "farm/leases/farmlease.h"
#include "farm/ui/lease/fbailferm.h"
#include "platform/os/paths/programfolders.h"
#include "schema/catalogue/newdatabase.h"

#include <QApplication>
#include <QTableWidget>
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <vector>

namespace {

constexpr int kParcels = 300;

QString YearPath()
{
    static const QString path = [] {
        const QString made = kvbbench::BenchFolder().filePath("YEAR.MDB");
        platform::db::Database year = kvb::CreateAccountingYearDb(made);
        kvb::InstallMainDb(year);
        kvb::WritePref(kvb::Pref::DateComptable, QStringLiteral("15/05/2024"));
        kvb::ForgetMainDb();
        year.Close();
        sqlite3* raw = kvbbench::OpenRaw(made);
        const char* fill[] = {
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM n WHERE i<1000) "
            "INSERT INTO CPT (NUM, CLASSE, NCPT, LIB, TYPE, DEBIT, CREDIT) SELECT i, '4114', printf('%06d', i), 'PROPRIETAIRE ' || i, 0, 0, 0 FROM n",
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM n WHERE i<5000) "
            "INSERT INTO CPT (NUM, CLASSE, NCPT, LIB, TYPE, DEBIT, CREDIT) SELECT 1000 + i, '4113', printf('%06d', i), 'FERMIER ' || i, 0, 0, 0 FROM n",
            "INSERT INTO COMMUNE (NUM, NOCOM, LIB, BATI) VALUES (1, '012', 'SAINT-JEAN', 1)",
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM n WHERE i<5000) "
            "INSERT INTO BAILFERM (NUM, NOBAIL, NUMPROP, NUMLOC, PERFACT, MOISFACT, TERMINE) SELECT i, printf('%05d', i), 1 + i % 1000, "
            "1000 + i, 1, '03/09', 0 FROM n",
            "INSERT INTO IMPOT (NUMBAIL, NUMCOM, REVENU, ORDRE) SELECT NUM, 1, 500, 1 FROM BAILFERM",
        };
        sqlite3_exec(raw, "BEGIN", nullptr, nullptr, nullptr);
        for (const char* sql : fill)
            sqlite3_exec(raw, sql, nullptr, nullptr, nullptr);
        sqlite3_exec(raw, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(raw);
        return made;
    }();
    return path;
}

platform::db::Database& Year()
{
    static platform::db::Database year = [] {
        platform::db::Database opened = platform::db::Database::Open(YearPath());
        kvb::InstallMainDb(opened);
        return opened;
    }();
    return year;
}

sqlite3* Raw()
{
    static sqlite3* raw = kvbbench::OpenRaw(YearPath());
    return raw;
}

void BM_OpenFarmLeases_Layer(benchmark::State& state)
{
    Year();
    kvb::farm::FBailFerm window;
    window.Load();
    for (auto _ : state) {
        window.init();
        benchmark::DoNotOptimize(window.SSDBGrid1->rowCount());
    }
    window.Unload();
}

// The list's rows read by hand with both account texts built, then the first lease read whole.
void BM_OpenFarmLeases_Raw(benchmark::State& state)
{
    for (auto _ : state) {
        sqlite3_stmt* statement = kvbbench::PrepareRaw(
            Raw(), "SELECT BAILFERM.NUM, BAILFERM.NOBAIL, BAILFERM.MOISFACT, P.CLASSE, P.NCPT, P.LIB, L.CLASSE, L.NCPT, L.LIB "
                   "FROM BAILFERM LEFT JOIN CPT AS P ON P.NUM=BAILFERM.NUMPROP LEFT JOIN CPT AS L ON L.NUM=BAILFERM.NUMLOC "
                   "ORDER BY BAILFERM.NOBAIL");
        std::vector<QStringList> rows;
        while (sqlite3_step(statement) == SQLITE_ROW) {
            QStringList cells;
            for (int c = 0; c < sqlite3_column_count(statement); ++c)
                cells << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, c)));
            cells << cells[3] + u'-' + cells[4] + u' ' + cells[5] << cells[6] + u'-' + cells[7] + u' ' + cells[8];
            rows.push_back(cells);
        }
        sqlite3_finalize(statement);
        for (const char* sql : {"SELECT * FROM BAILFERM WHERE NUM=1", "SELECT * FROM IMPOT WHERE NUMBAIL=1 ORDER BY ORDRE",
                                "SELECT * FROM PARCELLE WHERE NUMBAIL=1 ORDER BY NUM"}) {
            statement = kvbbench::PrepareRaw(Raw(), sql);
            benchmark::DoNotOptimize(kvbbench::ReadRaw(statement));
            sqlite3_finalize(statement);
        }
        benchmark::DoNotOptimize(rows.size());
    }
}

void BM_SaveParcels_Layer(benchmark::State& state)
{
    Year();
    std::optional<kvb::farm::FarmLease> lease = kvb::farm::ReadFarmLease(Year(), 2);
    for (int i = 0; i < kParcels; ++i)
        lease->parcels.push_back({1, QStringLiteral("A"), QString::number(i), QStringLiteral("LES PRES"), 150, QStringLiteral("T"), 600});
    for (auto _ : state)
        benchmark::DoNotOptimize(kvb::farm::SaveFarmLease(Year(), *lease));
}

// The lease row written, its land-tax rows and parcels deleted and added again, in one transaction.
void BM_SaveParcels_Raw(benchmark::State& state)
{
    sqlite3_stmt* insert = kvbbench::PrepareRaw(
        Raw(), "INSERT INTO PARCELLE (NUMBAIL, NUMCOM, SECTION, [NO], LIEUDIT, SURFACE, NATURE, REVENU, ANCREVENU, REMEMB, ASSAIN) "
               "VALUES (3, 1, 'A', ?, 'LES PRES', 150, 'T', 600, 0, 0, 0)");
    for (auto _ : state) {
        sqlite3_exec(Raw(), "BEGIN", nullptr, nullptr, nullptr);
        sqlite3_exec(Raw(), "UPDATE BAILFERM SET REF='A' WHERE NUM=3", nullptr, nullptr, nullptr);
        sqlite3_exec(Raw(), "DELETE FROM IMPOT WHERE NUMBAIL=3", nullptr, nullptr, nullptr);
        sqlite3_exec(Raw(), "DELETE FROM PARCELLE WHERE NUMBAIL=3", nullptr, nullptr, nullptr);
        sqlite3_exec(Raw(), "INSERT INTO IMPOT (NUMBAIL, NUMCOM, REVENU, ORDRE) VALUES (3, 1, 500, 1)", nullptr, nullptr, nullptr);
        for (int i = 0; i < kParcels; ++i) {
            const QByteArray no = QByteArray::number(i);
            sqlite3_bind_text(insert, 1, no.constData(), int(no.size()), SQLITE_TRANSIENT);
            sqlite3_step(insert);
            sqlite3_reset(insert);
        }
        sqlite3_exec(Raw(), "COMMIT", nullptr, nullptr, nullptr);
    }
    sqlite3_finalize(insert);
}

BENCHMARK(BM_OpenFarmLeases_Layer)->Unit(benchmark::kMillisecond)->Repetitions(3);
BENCHMARK(BM_OpenFarmLeases_Raw)->Unit(benchmark::kMillisecond)->Repetitions(3);
BENCHMARK(BM_SaveParcels_Layer)->Unit(benchmark::kMillisecond)->Repetitions(3);
BENCHMARK(BM_SaveParcels_Raw)->Unit(benchmark::kMillisecond)->Repetitions(3);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    platform::ProgramFolders::setWork(kvbbench::BenchFolder().path());
    return kvbbench::RunComparisons(argc, argv,
                                    {{"Farm-lease window opened on 5,000 leases", "BM_OpenFarmLeases_Layer", "BM_OpenFarmLeases_Raw"},
                                     {"Lease of 300 parcels saved", "BM_SaveParcels_Layer", "BM_SaveParcels_Raw"}});
}
