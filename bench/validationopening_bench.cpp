// The opening of the transfer validation window, repairs and list, on 20,000 pending transfer
// rows (10,000 requests of two lines with their held entry lines) and 50,000 archived ones;
// beside raw SQLite running the same scans. The data are in order, so the repairs change nothing
// after the first run and every run reads them all.
#include "bench/benchlinesyear.h"
#include "bench/benchrunner.h"
#include "bench/rawsqlite.h"
#include "core/records/year/maindb.h"
#include "core/records/prefs/prefs.h"
#include "platform/db/files/database.h"
#include "platform/db/recordset/recordset.h"
#include "transfers/opening/openingrepairs.h"
#include "transfers/validation/validationlist.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

namespace {

constexpr int kRequests = 10000; // two rows each
constexpr int kArchived = 50000;

const QString& YearPath()
{
    static QTemporaryDir folder;
    static const QString path = [] {
        const QString made = folder.filePath("YEAR.MDB");
        platform::db::Database year = kvb::CreateAccountingYearDb(made);
        kvb::InstallMainDb(year);
        kvb::WritePref(kvb::Pref::DateComptable, QStringLiteral("31/12/2024"));
        kvb::WritePref(kvb::Pref(418), QStringLiteral("1"));
        kvbbench::AddAccount(year, "", "41100000", 1, "");
        const qint32 client = kvbbench::AddAccount(year, "4110", "000001", 0, "");
        kvb::ForgetMainDb();
        year.Close();

        sqlite3* raw = kvbbench::OpenRaw(made);
        sqlite3_exec(raw, "BEGIN", nullptr, nullptr, nullptr);
        sqlite3_stmt* transfer = kvbbench::PrepareRaw(
            raw, "INSERT INTO VIREMENTS (NOECR, NOEDI, NUMCPT, NUMJL, MT, TOT, ETAT, AVANCE, PIECE, TYPEKVB, NUM4119, INDICE, ITOT, "
                 "RESPONSABLE, REFNOT, LIB, BENEF, URGENT, DTCREA) VALUES (?, ?, ?, 12, ?, 150, 0, 2, 'E', 0, 0, ?, 1, 'AB', 'N1', "
                 "'VIREMENT', 'DUPONT', 0, '2024-12-31')");
        sqlite3_stmt* line = kvbbench::PrepareRaw(
            raw, "INSERT INTO ECR (AVANCE, NOECR, NUMCPT, NUMJRL, DATE, PIECE, CODELF, NUMLF, LIBELLE, MT, REFSAISIE, CENTRALISE) "
                 "VALUES (2, ?, ?, 12, '2024-12-31', 'E', '', 0, 'VIREMENT', ?, '', 0)");
        for (int r = 1; r <= kRequests; ++r) {
            for (int indice = 1; indice <= 2; ++indice) {
                const double mt = indice == 1 ? 100 : 50;
                sqlite3_bind_int(transfer, 1, 800000 + r);
                sqlite3_bind_int(transfer, 2, r);
                sqlite3_bind_int(transfer, 3, client);
                sqlite3_bind_double(transfer, 4, mt);
                sqlite3_bind_int(transfer, 5, indice);
                sqlite3_step(transfer);
                sqlite3_reset(transfer);
                sqlite3_bind_int(line, 1, 800000 + r);
                sqlite3_bind_int(line, 2, client);
                sqlite3_bind_double(line, 3, -mt);
                sqlite3_step(line);
                sqlite3_reset(line);
            }
        }
        sqlite3_stmt* archived = kvbbench::PrepareRaw(
            raw, "INSERT INTO VRTVALID (NOEDI, NOECR, ETAT, PIECE, [DATE], MT) VALUES (?, ?, 1, ?, '2024-06-01', 10)");
        for (int a = 1; a <= kArchived; ++a) {
            const QByteArray piece = QStringLiteral("E%1").arg(a, 7, 10, QLatin1Char('0')).toLatin1();
            sqlite3_bind_int(archived, 1, 100000 + a);
            sqlite3_bind_int(archived, 2, a);
            sqlite3_bind_text(archived, 3, piece.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_step(archived);
            sqlite3_reset(archived);
        }
        sqlite3_finalize(transfer);
        sqlite3_finalize(line);
        sqlite3_finalize(archived);
        sqlite3_exec(raw, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(raw);
        return made;
    }();
    return path;
}

void BM_Opening_Layer(benchmark::State& state)
{
    platform::db::Database year = platform::db::Database::Open(YearPath());
    kvb::InstallMainDb(year);
    for (auto _ : state) {
        benchmark::DoNotOptimize(kvb::RepairPendingTransfers());
        platform::db::Recordset list = year.OpenRecordset(kvb::GetSqlSuivantOrdre(1, true).sql);
        int rows = 0;
        for (; !list.Eof(); list.MoveNext())
            ++rows;
        benchmark::DoNotOptimize(rows);
    }
    kvb::ForgetMainDb();
    year.Close();
}

void BM_Opening_Raw(benchmark::State& state)
{
    sqlite3* raw = kvbbench::OpenRaw(YearPath());
    const char* scans[] = {
        "SELECT NOECR, NUM, MT FROM VIREMENTS WHERE ITOT IS NULL OR ITOT=0 ORDER BY NOECR, NUM",
        "UPDATE VIREMENTS SET URGENT=0 WHERE URGENT>1",
        "SELECT * FROM VIREMENTS WHERE ETAT=98 ORDER BY NUM",
        "SELECT NUM, INDICE, RESPONSABLE, REFNOT FROM VIREMENTS ORDER BY NUM",
        "SELECT * FROM VIREMENTS WHERE ETAT=1 ORDER BY NUM",
        "UPDATE VIREMENTS SET ETAT=4 WHERE ETAT=-100 AND NOECR<800000",
        "SELECT NOECR, SUM(MT) AS TOT FROM VIREMENTS GROUP BY NOECR",
        "SELECT NOECR, AVANCE, SUM(MT) AS TOT FROM ECR WHERE NOECR IN (SELECT NOECR FROM VIREMENTS) GROUP BY NOECR, AVANCE",
        "SELECT NOECR, AVANCE FROM VIREMENTS GROUP BY NOECR, AVANCE ORDER BY NOECR",
        "SELECT NOECR, NOEDI, ETAT, AOTXT FROM VIREMENTS ORDER BY NOECR, NUM",
        "SELECT NOEDI, NOECR, [DATE] FROM VRTVALID WHERE ETAT=1 AND PIECE='E' ORDER BY NOEDI, NUM",
        "UPDATE VIREMENTS SET ETAT=0 WHERE ETAT IS NULL",
        "DELETE FROM VIREMENTS WHERE INDICE>1 AND NOEDI NOT IN (SELECT NOEDI FROM VIREMENTS WHERE INDICE=1)",
        "DELETE FROM VIREMENTS WHERE NOECR>800000 AND (NOEDI IS NULL OR NUMCPT=0 OR NUMCPT IS NULL)",
        "DELETE FROM ECR WHERE AVANCE=2 AND NOECR NOT IN (SELECT NOECR FROM VIREMENTS WHERE NOEDI>0 AND NOECR IS NOT NULL)",
        "SELECT VIREMENTS.NUM, TYPEKVB FROM VIREMENTS, CPT WHERE NUMCPT=CPT.NUM AND (AVANCE=2 OR AVANCE=9 OR (AVANCE=0 AND (ETAT=4 OR "
        "ETAT=3))) AND INDICE=1 AND (ETAT=0 OR ETAT IS NULL OR ETAT=3 OR ETAT=4 OR ETAT=98 OR ETAT=99) AND (PIECE LIKE 'E%' OR PIECE LIKE "
        "'M%') ORDER BY VIREMENTS.NUM",
        "SELECT * FROM VIREMENTS, CPT WHERE NUMCPT=CPT.NUM AND VIREMENTS.NUM<=?1 AND (AVANCE=2 OR AVANCE=9 OR (AVANCE=0 AND (ETAT=4 OR "
        "ETAT=3))) AND INDICE=1 AND (ETAT=0 OR ETAT IS NULL OR ETAT=3 OR ETAT=4 OR ETAT=98 OR ETAT=99) AND (PIECE LIKE 'E%' OR PIECE LIKE "
        "'M%') ORDER BY NOEDI, VIREMENTS.NUM",
    };
    std::vector<sqlite3_stmt*> statements;
    for (const char* sql : scans) {
        sqlite3_stmt* statement = kvbbench::PrepareRaw(raw, sql);
        statements.push_back(statement);
    }
    for (auto _ : state) {
        int rows = 0;
        for (sqlite3_stmt* statement : statements) {
            if (sqlite3_bind_parameter_count(statement) > 0)
                sqlite3_bind_int(statement, 1, 200);
            while (sqlite3_step(statement) == SQLITE_ROW)
                ++rows;
            sqlite3_reset(statement);
        }
        benchmark::DoNotOptimize(rows);
    }
    for (sqlite3_stmt* statement : statements)
        sqlite3_finalize(statement);
    sqlite3_close(raw);
}

BENCHMARK(BM_Opening_Layer)->Unit(benchmark::kMillisecond)->Repetitions(3);
BENCHMARK(BM_Opening_Raw)->Unit(benchmark::kMillisecond)->Repetitions(3);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    return kvbbench::RunComparisons(argc, argv,
                                    {{"validation opening, 20,000 pending and 50,000 archived transfers", "BM_Opening_Layer", "BM_Opening_Raw"}});
}
