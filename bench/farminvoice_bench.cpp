// The invoicing of 2,000 quarterly farm leases of 4 communes for one period, in a year of 100,000
// payment lines, beside raw SQLite reading the same rows and writing the same invoice, land-tax
// breakdown and call rows in one transaction.
#include "bench/benchaccounts.h"
#include "bench/benchrunner.h"
#include "bench/rawsqlite.h"
#include "core/records/year/maindb.h"
#include "core/records/prefs/prefs.h"
#include "core/workstation/posts/lockfile.h"
#include "farm/invoices/leaseinvoice.h"
#include "platform/db/statements/transaction.h"
#include "platform/os/paths/programfolders.h"
#include "rents/settings/rentsettings.h"
#include "schema/catalogue/newdatabase.h"
#include "shell/startup/programservices.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

namespace {

constexpr int benchLeases = 2000;

QString YearPath()
{
    static const QString path = [] {
        const QString made = kvbbench::BenchFolder().filePath("YEAR.MDB");
        platform::db::Database year = kvb::CreateAccountingYearDb(made);
        kvb::InstallMainDb(year);
        kvb::WritePref(kvb::Pref::DateComptable, QStringLiteral("15/06/2026"));
        kvb::WritePref(kvb::Pref(74), QStringLiteral("5"));
        kvb::WritePref(kvb::Pref(76), QStringLiteral("100"));
        kvb::WritePref(kvb::Pref(116), QStringLiteral("3"));
        kvb::ForgetMainDb();
        year.Close();
        sqlite3* raw = kvbbench::OpenRaw(made);
        const char* fill[] = {
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM n WHERE i<4) "
            "INSERT INTO COMMUNE (NUM, NOCOM, LIB, BATI, TXCOMMUNE, TXDEPART) SELECT i, printf('%03d', i), 'COMMUNE ' || i, 1, 20 + i, 10 FROM n",
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM n WHERE i<2000) "
            "INSERT INTO CPT (NUM, CLASSE, NCPT, LIB) SELECT i, '4113', printf('%06d', i), 'LOCATAIRE ' || i FROM n",
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM n WHERE i<2000) "
            "INSERT INTO BAILFERM (NUM, NOBAIL, NUMLOC, PERFACT, MOISFACT, TAXE, TERMINE, NUMDEN1, NUMDEP1, QTDEN1) "
            "SELECT i, printf('%05d', i), i, 3, '03/06/09/12', 0, 0, -1, 0, 4000 + i FROM n",
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM n WHERE i<2000) "
            "INSERT INTO IMPOT (NUMBAIL, NUMCOM, REVENU, PARTCOM, PARTDEP, ORDRE) SELECT i, 1 + i % 4, 500 + i % 300, 50, 50, 1 FROM n",
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM n WHERE i<100000) "
            "INSERT INTO ECR (NOECR, NUMCPT, MT, NUMLF) SELECT i, 1 + i % 2000, 10, 0 FROM n",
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
        kvb::LoadParamLoyers();
        return opened;
    }();
    return year;
}

sqlite3* Raw()
{
    static sqlite3* raw = kvbbench::OpenRaw(YearPath());
    return raw;
}

void BM_FarmInvoices_Layer(benchmark::State& state)
{
    Year();
    for (auto _ : state) {
        kvb::farm::UncomputedCommuneList uncomputed;
        platform::db::RunInTransaction([&] {
            for (qint32 lease = 1; lease <= benchLeases; ++lease)
                kvb::farm::FactureBailFerm(lease, QStringLiteral("03/2026"), uncomputed);
        });
    }
}

struct Statement {
    sqlite3_stmt* stmt;
    Statement(sqlite3* raw, const char* sql) : stmt(kvbbench::PrepareRaw(raw, sql)) {}
    ~Statement() { sqlite3_finalize(stmt); }
    Statement& bind(int at, double value)
    {
        sqlite3_bind_double(stmt, at, value);
        return *this;
    }
    Statement& bind(int at, const char* text)
    {
        sqlite3_bind_text(stmt, at, text, -1, SQLITE_TRANSIENT);
        return *this;
    }
    // Steps through every row, answering the first column of the last.
    double run()
    {
        double value = 0;
        while (sqlite3_step(stmt) == SQLITE_ROW)
            value = sqlite3_column_double(stmt, 0);
        sqlite3_reset(stmt);
        return value;
    }
};

// The same reads and writes as one invoicing of a lease: the lease, its land-tax row and commune,
// the previous invoice and calls with their payments, then the rent, duty and tax lines, fourteen
// breakdown rows and three calls.
void BM_FarmInvoices_Raw(benchmark::State& state)
{
    Year();
    sqlite3* raw = Raw();
    Statement lease(raw, "SELECT * FROM BAILFERM WHERE NUM=?");
    Statement owner(raw, "SELECT PROP_HONO FROM CPT WHERE NUM=?");
    Statement taxes(raw, "SELECT * FROM IMPOT WHERE NUMBAIL=? ORDER BY ORDRE");
    Statement commune(raw, "SELECT * FROM COMMUNE WHERE NUM=?");
    Statement dropDetail(raw, "DELETE FROM DETAILIMPOT WHERE NUMFACT IN (SELECT NUM FROM FACTFERM WHERE NUMBAIL=? AND PERIODE='202603')");
    Statement dropLines(raw, "DELETE FROM FACTFERM WHERE NUMBAIL=? AND PERIODE='202603'");
    Statement calls(raw, "SELECT NUM FROM APPELSFERM WHERE NUMBAIL=? AND PERIODE='202603'");
    Statement paid(raw, "SELECT SUM(MT) FROM ECR WHERE NUMCPT=? AND NUMLF=?");
    Statement dropCalls(raw, "DELETE FROM APPELSFERM WHERE NUMBAIL=? AND PERIODE='202603'");
    Statement line(raw, "INSERT INTO FACTFERM (NUMBAIL, PERIODE, CODE, LIB, QT, PRIX, MT, ORI, REVCAD, LIBCOM) "
                        "VALUES (?, '202603', ?, ?, 0.25, 0, ?, 1, 0, '')");
    Statement detail(raw, "INSERT INTO DETAILIMPOT (NUMFACT, LIB, PARTLOC, PARTPROP, ORDRE) VALUES (last_insert_rowid(), 'Commune', 1, 1, ?)");
    Statement call(raw, "INSERT INTO APPELSFERM (NUMBAIL, CODE, PERIODE, LIB, MT, ORI, ORDRE) VALUES (?, ?, '202603', ?, ?, 1, ?)");
    for (auto _ : state) {
        sqlite3_exec(raw, "BEGIN", nullptr, nullptr, nullptr);
        for (int num = 1; num <= benchLeases; ++num) {
            lease.bind(1, num).run();
            owner.bind(1, num).run();
            const double com = taxes.bind(1, num).run();
            commune.bind(1, com).run();
            dropDetail.bind(1, num).run();
            dropLines.bind(1, num).run();
            const double callNum = calls.bind(1, num).run();
            paid.bind(1, num).bind(2, callNum).run();
            dropCalls.bind(1, num).run();
            line.bind(1, num).bind(2, "F").bind(3, "FERMAGE").bind(4, 1000).run();
            line.bind(1, num).bind(2, "DB").bind(3, "CRDB/FERMAGE").bind(4, 50).run();
            line.bind(1, num).bind(2, "T").bind(3, "TAXES LEGALES COMMUNE").bind(4, 30).run();
            for (int k = 1; k <= 14; ++k)
                detail.bind(1, k).run();
            call.bind(1, num).bind(2, "F03/2026").bind(3, "FERMAGE TRIMESTRIEL - MARS 2026").bind(4, 1000).bind(5, 1).run();
            call.bind(1, num).bind(2, "DB03/2026").bind(3, "CRDB - MARS 2026").bind(4, 50).bind(5, 2).run();
            call.bind(1, num).bind(2, "T03/2026").bind(3, "TAXES - MARS 2026").bind(4, 30).bind(5, 4).run();
        }
        sqlite3_exec(raw, "COMMIT", nullptr, nullptr, nullptr);
    }
}

BENCHMARK(BM_FarmInvoices_Layer)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);
BENCHMARK(BM_FarmInvoices_Raw)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    platform::ProgramFolders::setWork(kvbbench::BenchFolder().path());
    kvb::InstallProgramServices();
    kvb::SetOccLockFilePath(kvbbench::BenchFolder().filePath("KVB.OCC"));
    kvb::OpenOccLockFile();
    return kvbbench::RunComparisons(argc, argv,
                                    {{"Farm invoicing, 2,000 quarterly leases of 4 communes, 100,000 payment lines",
                                      "BM_FarmInvoices_Layer", "BM_FarmInvoices_Raw"}},
                                    kvbbench::MedianReporter::Clock::Wall);
}
