// The land registry beside plain reading: the invoice list over 2,000 invoice files against a
// loop that only reads the same files; the pointing window's queries on a land-registry account of
// 50,000 lines (its list and totals) against raw SQLite running the same queries. Prints the
// ratios; the aim is within 3.
#include "bench/benchaccounts.h"
#include "bench/benchrunner.h"
#include "bench/rawsqlite.h"
#include "core/records/year/maindb.h"
#include "landregistry/invoices/invoicelist.h"
#include "landregistry/pointing/landregistrypointing.h"
#include "schema/catalogue/newdatabase.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <benchmark/benchmark.h>

namespace {

// The texts given to RunComparisons in main repeat these two sizes, so they must change together.
constexpr int kInvoices = 2000;
constexpr int kLines = 50000;

// Writes the invoice files on the first call and returns the same folder afterwards, so both
// invoice cases read the same files. The two cases call it ahead of their loops, which keeps the
// writing out of the measure.
QString InvoiceFolder()
{
    static const QString folder = [] {
        const QString path = kvbbench::BenchFolder().filePath("fac");
        QDir().mkpath(path);
        for (int i = 0; i < kInvoices; ++i) {
            QFile file(path + QStringLiteral("/TELEACTES_FACTURE_V4_%1.xml").arg(i));
            file.open(QIODevice::WriteOnly);
            // The files differ only by the number in their name and in the reference. The 3,000
            // spaces before the closing tag bring each to a little over 3 KB, bytes that the raw
            // case reads too.
            file.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<v201:facture><v201:date-facture>2014-02-03"
                       "</v201:date-facture><v201:code-sages>1304P01</v201:code-sages><v201:libelle-ch>SPF AIX 1"
                       "</v201:libelle-ch><v201:reference-dossier>R"
                       + QByteArray::number(i)
                       + "</v201:reference-dossier><v201:intitule-dossier>Vente Dur\xc3\xa9</v201:intitule-dossier>"
                         "<v201:montant-total-liquidation>1234.5</v201:montant-total-liquidation><v201:solde>12.5"
                         "</v201:solde>"
                       + QByteArray(3000, ' ') + "</v201:facture>");
        }
        return path;
    }();
    return folder;
}

void BM_InvoiceList(benchmark::State& state)
{
    const QString folder = InvoiceFolder();
    for (auto _ : state)
        benchmark::DoNotOptimize(kvb::ListInvoices(folder, QStringLiteral("V4"), false, QString()).size());
}
BENCHMARK(BM_InvoiceList)->Unit(benchmark::kMillisecond);

// The floor for the list above: the folder is listed and each file read whole on every pass, with
// nothing parsed. The byte count is kept only so that the reads have a used result.
void BM_InvoiceRawRead(benchmark::State& state)
{
    const QString folder = InvoiceFolder();
    for (auto _ : state) {
        qint64 bytes = 0;
        for (const QString& name : QDir(folder).entryList(QDir::Files)) {
            QFile file(folder + u'/' + name);
            file.open(QIODevice::ReadOnly);
            bytes += file.readAll().size();
        }
        benchmark::DoNotOptimize(bytes);
    }
}
BENCHMARK(BM_InvoiceRawRead)->Unit(benchmark::kMillisecond);

// The year with the land-registry account and its 50,000 lines, one in ten pointed.
const QString& PointingYear()
{
    // Made on the first call, then shared by both pointing cases. The account is added through the
    // program's own database layer, which is closed before the raw connection opens to write the
    // lines in bulk.
    static const QString path = [] {
        const QString file = kvbbench::BenchFolder().filePath("YEAR.MDB");
        platform::db::Database year = kvb::CreateAccountingYearDb(file);
        kvbbench::AddAccount(year, "", "44210000", 0, "");
        year.Close();
        sqlite3* raw = kvbbench::OpenRaw(file);
        sqlite3_exec(raw, "BEGIN", nullptr, nullptr, nullptr);
        // The account's number is looked up by its NCPT, so the account must be there first;
        // otherwise the subselect would give NULL and the lines would belong to no account.
        sqlite3_stmt* insert = kvbbench::PrepareRaw(raw, "INSERT INTO ECR (NOECR, NUMCPT, NUMJRL, DATE, PIECE, LIBELLE, MT, DEV) "
                                                         "VALUES (?, (SELECT NUM FROM CPT WHERE NCPT='44210000'), 70, ?, '', ?, ?, 0)");
        for (int i = 0; i < kLines; ++i) {
            const QByteArray date = QDate(2024, 1, 1).addDays(i * 365 / kLines).toString(Qt::ISODate).toLatin1();
            // These labels never end with '*' nor start with 'R*', so the label conditions of the
            // raw queries are evaluated on the lines but drop none.
            const QByteArray label = "HYPO DOSSIER " + QByteArray::number(i);
            sqlite3_bind_int(insert, 1, i + 1);
            sqlite3_bind_text(insert, 2, date.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(insert, 3, label.constData(), -1, SQLITE_TRANSIENT);
            // One line in three is positive: 16,667 lines of 120 and 33,333 of -35.5, so the sums
            // by sign both have lines to add.
            sqlite3_bind_double(insert, 4, i % 3 == 0 ? 120.0 : -35.5);
            sqlite3_step(insert);
            sqlite3_reset(insert);
        }
        sqlite3_finalize(insert);
        // Runs after the loop because it picks its rows from the lines just inserted. MT and ORI
        // start equal and REGUL is 0, so the sums over REGUL come out as 0.
        sqlite3_exec(raw,
                     "INSERT INTO HYPOTMP (NUMECR, NCPT, MT, ORI, REGUL) SELECT NUM, '44210000', MT, MT, 0 FROM ECR "
                     "WHERE NUM % 10 = 0",
                     nullptr, nullptr, nullptr);
        sqlite3_exec(raw, "UPDATE CPT SET NOMIMP='31/12/2024' WHERE NCPT='44210000'", nullptr, nullptr, nullptr);
        sqlite3_exec(raw, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(raw);
        return file;
    }();
    return path;
}

void BM_PointingWindow(benchmark::State& state)
{
    platform::db::Database year = platform::db::Database::Open(PointingYear());
    kvb::InstallMainDb(year);
    for (auto _ : state) {
        // A new object on each pass, so that each pass goes through Load again instead of using
        // what an earlier one held.
        kvb::LandRegistryPointing pointing;
        pointing.Load(QStringLiteral("44210000"), QDate());
        benchmark::DoNotOptimize(pointing.Entries({}).size());
        benchmark::DoNotOptimize(pointing.Totals().diff);
    }
    kvb::ForgetMainDb();
    year.Close();
}
BENCHMARK(BM_PointingWindow)->Unit(benchmark::kMillisecond);

void BM_PointingRaw(benchmark::State& state)
{
    sqlite3* raw = kvbbench::OpenRaw(PointingYear());
    // The list, the pointed rows, their totals, then four sums of the lines by sign and by DEV,
    // where a NULL DEV counts as 0. The lines all have DEV 0, so the two sums with DEV=1 find no
    // row and give NULL, which is read as 0.
    const char* queries[] = {
        "SELECT * FROM ECR WHERE NUMCPT=(SELECT NUM FROM CPT WHERE NCPT='44210000') AND substr(LIBELLE,-1)<>'*' "
        "AND substr(LIBELLE,1,2)<>'R*' ORDER BY DATE,NOECR,NUM",
        "SELECT NUMECR,MT,REGUL FROM HYPOTMP WHERE NCPT='44210000'",
        "SELECT SUM(CASE WHEN REGUL<0 THEN REGUL ELSE 0 END), SUM(CASE WHEN REGUL>0 THEN REGUL ELSE 0 END), "
        "SUM(CASE WHEN ORI<0 THEN ORI ELSE 0 END), SUM(CASE WHEN ORI>0 THEN ORI ELSE 0 END) FROM HYPOTMP "
        "WHERE NCPT='44210000'",
        "SELECT SUM(MT) FROM ECR WHERE NUMCPT=(SELECT NUM FROM CPT WHERE NCPT='44210000') AND MT<0 "
        "AND substr(LIBELLE,-1)<>'*' AND substr(LIBELLE,1,2)<>'R*' AND DEV=1",
        "SELECT SUM(MT) FROM ECR WHERE NUMCPT=(SELECT NUM FROM CPT WHERE NCPT='44210000') AND MT<0 "
        "AND substr(LIBELLE,-1)<>'*' AND substr(LIBELLE,1,2)<>'R*' AND (DEV=0 OR DEV IS NULL)",
        "SELECT SUM(MT) FROM ECR WHERE NUMCPT=(SELECT NUM FROM CPT WHERE NCPT='44210000') AND MT>0 "
        "AND substr(LIBELLE,-1)<>'*' AND substr(LIBELLE,1,2)<>'R*' AND DEV=1",
        "SELECT SUM(MT) FROM ECR WHERE NUMCPT=(SELECT NUM FROM CPT WHERE NCPT='44210000') AND MT>0 "
        "AND substr(LIBELLE,-1)<>'*' AND substr(LIBELLE,1,2)<>'R*' AND (DEV=0 OR DEV IS NULL)",
    };
    for (auto _ : state) {
        double sum = 0;
        for (const char* sql : queries) {
            // Prepared again on every pass, so the time includes SQLite's parsing and planning of
            // each query as well as its reading.
            sqlite3_stmt* statement = kvbbench::PrepareRaw(raw, sql);
            while (sqlite3_step(statement) == SQLITE_ROW) {
                // Every column is read, text included, which SQLite converts to a number. The sum
                // has no meaning; it only makes use of all the values.
                for (int column = 0; column < sqlite3_column_count(statement); ++column)
                    sum += sqlite3_column_double(statement, column);
            }
            sqlite3_finalize(statement);
        }
        benchmark::DoNotOptimize(sum);
    }
    sqlite3_close(raw);
}
BENCHMARK(BM_PointingRaw)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // Compared by wall time, which also counts the waiting on files that processor time would
    // leave out.
    return kvbbench::RunComparisons(argc, argv,
                                    {{"invoice list, 2,000 files", "BM_InvoiceList", "BM_InvoiceRawRead"},
                                     {"pointing, 50,000 lines", "BM_PointingWindow", "BM_PointingRaw"}},
                                    kvbbench::MedianReporter::Clock::Wall, "ours");
}
