// The VAT return aid for one month of a year of 1,000,000 entry lines (a tenth on the deductible
// VAT accounts, some labelled "TVA " with the blank the aid removes, revenue lines each with their
// collected VAT line), relabel included, drawn into a job; beside raw SQLite running the same
// relabel, selections and sums with prepared statements on the same file.
#include "bench/benchaccounts.h"
#include "bench/benchrunner.h"
#include "bench/rawsqlite.h"
#include "core/records/year/maindb.h"
#include "core/records/prefs/prefs.h"
#include "core/users/currentuser.h"
#include "declarations/vat/vatreturnaid.h"
#include "platform/db/files/database.h"
#include "core/settings/amountsettings.h"
#include "platform/os/paths/programfolders.h"
#include "print/job/printjob.h"
#include "print/job/printjobstate.h"
#include "print/layout/reportheaderentryno.h"
#include "shell/startup/programservices.h"

#include <QApplication>
#include <QDate>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

namespace db = platform::db;

namespace {

constexpr int kYearLines = 1000000;
constexpr int kClients = 500;
const char* const kMonthStart = "2024-03-01";
const char* const kMonthEnd = "2024-03-31";

struct YearAccounts {
    int deductible = 0, fixedAssets = 0, collected = 0, fees = 0, firstClient = 0;
};

const QString& YearPath()
{
    static const QString path = [] {
        YearAccounts accounts;
        const QString made = kvbbench::MakeBenchYear(QStringLiteral("31/12/2024"), [&accounts](db::Database& year) {
            kvb::WritePref(kvb::Pref(34), "44566");
            kvb::WritePref(kvb::Pref(36), "44562");
            kvb::WritePref(kvb::Pref(35), "44571");
            kvb::WritePref(kvb::Pref(56), "7069; 7088");
            for (const auto& [name, value] : {std::pair{"TVA", "0,2"}, {"TVAR", "0,055"}, {"TVAI", "0"}})
                year.Execute("INSERT INTO VARTAXE (NOMVAR, VALVAR, VALDATE) VALUES (?, ?, #01/01/2014#)",
                             {QString::fromLatin1(name), QString::fromLatin1(value)});
            accounts.deductible = kvbbench::AddAccount(year, "", "44566000", 0, "");
            accounts.fixedAssets = kvbbench::AddAccount(year, "", "44562000", 0, "");
            accounts.collected = kvbbench::AddAccount(year, "", "44571000", 0, "");
            accounts.fees = kvbbench::AddAccount(year, "", "70610000", 0, "");
            kvbbench::AddAccount(year, "", "70690000", 0, "");
            accounts.firstClient = kvbbench::AddClientAccounts(year, kClients, [](int i) { return QStringLiteral("CLIENT %1").arg(i); })[0];
        });
        sqlite3* raw = kvbbench::OpenRaw(made);
        sqlite3_exec(raw, "BEGIN", nullptr, nullptr, nullptr);
        sqlite3_stmt* insert = kvbbench::PrepareRaw(
            raw, "INSERT INTO ECR (AVANCE, NOECR, NUMCPT, NUMJRL, DATE, PIECE, CODELF, NUMLF, LIBELLE, MT, DEV, REFSAISIE, "
                 "CENTRALISE, CREDIT_CPT, DEBIT_CPT) VALUES (0, ?, ?, 12, ?, '', '', 0, ?, ?, 0, '', 0, 0, 0)");
        const char* const deductibleLabels[] = {"TVA20,00*100,00", "TVA 20,00*100,00", "TVA5,50*100,00", "FRAIS DIVERS"};
        for (int i = 0; i < kYearLines; ++i) {
            const int noecr = i / 4 + 1;
            const QByteArray date = QDate(2024, 1, 1).addDays(i * 365 / kYearLines).toString(Qt::ISODate).toLatin1();
            int account = accounts.firstClient + i % kClients;
            QByteArray label = "LIGNE";
            double mt = i % 2 == 0 ? -10 : 10;
            switch (i % 20) {
            case 0:
            case 10:
                account = accounts.deductible;
                label = deductibleLabels[(i / 20) % 4];
                mt = -20;
                break;
            case 5:
                account = accounts.fixedAssets;
                label = "TVA20*500,00";
                mt = -100;
                break;
            case 6:
                account = accounts.fees;
                label = "HONORAIRES";
                mt = 100;
                break;
            case 7:
                account = accounts.collected;
                label = "TVA20,00*100,00";
                mt = 20;
                break;
            default:
                break;
            }
            sqlite3_bind_int(insert, 1, noecr);
            sqlite3_bind_int(insert, 2, account);
            sqlite3_bind_text(insert, 3, date.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(insert, 4, label.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_double(insert, 5, mt);
            if (const char* refused = kvbbench::StepRaw(raw, insert))
                qFatal("%s", refused);
        }
        sqlite3_finalize(insert);
        sqlite3_exec(raw, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(raw);
        return made;
    }();
    return path;
}

void BM_VatAid_Layer(benchmark::State& state)
{
    db::Database year = db::Database::Open(YearPath());
    kvb::InstallMainDb(year);
    kvb::CurrentUser().NUM = 1;
    for (auto _ : state) {
        kvb::OpenPrintJob(QStringLiteral("Aide"));
        kvb::declarations::PrintDeclTVAAide(3, false);
        kvb::ClosePrintJob();
    }
    kvb::ForgetMainDb();
    year.Close();
}

// Each statement run to its end, its values read.
double Run(sqlite3_stmt* statement, std::initializer_list<const char*> texts = {}, int number = -1)
{
    int at = 1;
    for (const char* text : texts)
        sqlite3_bind_text(statement, at++, text, -1, SQLITE_STATIC);
    if (number >= 0)
        sqlite3_bind_int(statement, at, number);
    return kvbbench::ReadRaw(statement);
}

void BM_VatAid_Raw(benchmark::State& state)
{
    sqlite3* raw = kvbbench::OpenRaw(YearPath());
    const char* const sql[] = {
        // The relabel, the user's selection cleared.
        "UPDATE ECR SET LIBELLE='TVA'||SUBSTR(LIBELLE,5) WHERE LIBELLE LIKE 'TVA %'",
        "DELETE FROM SELTMP WHERE USER=1",
        // Rates, then each group: two rates, the carry-overs, the rest.
        "SELECT LIBELLE FROM ECR JOIN CPT ON CPT.NUM=ECR.NUMCPT WHERE (AVANCE=0 OR AVANCE IS NULL) AND (LIBELLE LIKE '%TVA%' OR "
        "SUBSTR(LIBELLE,1,6)='REPORT') AND DATE>=?1 AND DATE<=?2 AND (SUBSTR(NCPT,1,5)='44566' OR SUBSTR(NCPT,1,5)='44562') "
        "AND CLASSE='' GROUP BY LIBELLE",
        "SELECT * FROM ECR JOIN CPT ON CPT.NUM=ECR.NUMCPT WHERE (AVANCE=0 OR AVANCE IS NULL) AND (LIBELLE LIKE '%TVA20%' OR "
        "LIBELLE LIKE '%TVA200%' OR LIBELLE LIKE '%TVA20,00%' OR LIBELLE LIKE '%TVA20,%' OR LIBELLE LIKE '%TVA 20,00%') AND "
        "DATE>=?1 AND DATE<=?2 AND SUBSTR(NCPT,1,4)='4456' AND CLASSE='' ORDER BY NOECR,ECR.NUM",
        "SELECT * FROM ECR JOIN CPT ON CPT.NUM=ECR.NUMCPT WHERE (AVANCE=0 OR AVANCE IS NULL) AND (LIBELLE LIKE '%TVA5.5%' OR "
        "LIBELLE LIKE '%TVA5.50%' OR LIBELLE LIKE '%TVA5,50%' OR LIBELLE LIKE '%TVA5,5%' OR LIBELLE LIKE '%TVA 5,50%') AND "
        "DATE>=?1 AND DATE<=?2 AND SUBSTR(NCPT,1,4)='4456' AND CLASSE='' ORDER BY NOECR,ECR.NUM",
        "INSERT INTO SELTMP (NUMIN, USER) SELECT ECR.NUM, 1 FROM ECR JOIN CPT ON CPT.NUM=ECR.NUMCPT WHERE (AVANCE=0 OR AVANCE IS "
        "NULL) AND LIBELLE LIKE '%TVA%' AND DATE>=?1 AND DATE<=?2 AND SUBSTR(NCPT,1,4)='4456' AND CLASSE=''",
        "SELECT * FROM ECR JOIN CPT ON CPT.NUM=ECR.NUMCPT WHERE (AVANCE=0 OR AVANCE IS NULL) AND DATE>=?1 AND DATE<=?2 AND "
        "SUBSTR(NCPT,1,4)='4456' AND (SUBSTR(LIBELLE,1,6)='REPORT' OR SUBSTR(LIBELLE,1,4)='4610') AND CLASSE='' ORDER BY NOECR,ECR.NUM",
        "SELECT * FROM ECR JOIN CPT ON CPT.NUM=ECR.NUMCPT WHERE (AVANCE=0 OR AVANCE IS NULL) AND DATE>=?1 AND DATE<=?2 AND "
        "SUBSTR(NCPT,1,4)='4456' AND LIBELLE NOT LIKE '%TVA20%' AND LIBELLE NOT LIKE '%TVA5.5%' AND ECR.NUM NOT IN (SELECT NUMIN "
        "FROM SELTMP WHERE USER=1) AND CLASSE='' ORDER BY NOECR,ECR.NUM",
        // The balances of the recap and of the collected accounts.
        "SELECT SUM(CASE WHEN MT<0 THEN MT END), SUM(CASE WHEN MT>0 THEN MT END) FROM ECR JOIN CPT ON CPT.NUM=ECR.NUMCPT WHERE "
        "(AVANCE=0 OR AVANCE IS NULL) AND SUBSTR(NCPT,1,4)='4456' AND DATE<=?2 AND CLASSE='' GROUP BY SUBSTR(NCPT,1,5)='44562'",
        "SELECT SUM(CASE WHEN MT<0 THEN MT END), SUM(CASE WHEN MT>0 THEN MT END) FROM ECR JOIN CPT ON CPT.NUM=ECR.NUMCPT WHERE "
        "(AVANCE=0 OR AVANCE IS NULL) AND SUBSTR(NCPT,1,5)='44571' AND DATE<=?2 AND CLASSE='' GROUP BY ECR.NUMCPT",
        // The revenue accounts' sums and lines.
        "SELECT CPT.NUM, SUM(CASE WHEN MT<0 THEN MT END), SUM(CASE WHEN MT>0 THEN MT END) FROM ECR JOIN CPT ON CPT.NUM=ECR.NUMCPT "
        "WHERE (AVANCE=0 OR AVANCE IS NULL) AND SUBSTR(NCPT,1,1)='7' AND DATE>=?1 AND DATE<=?2 AND CLASSE='' GROUP BY CPT.NUM",
    };
    std::vector<sqlite3_stmt*> statements;
    for (const char* text : sql) {
        sqlite3_stmt* statement = kvbbench::PrepareRaw(raw, text);
        statements.push_back(statement);
    }
    sqlite3_stmt* revenueLines = kvbbench::PrepareRaw(
        raw, "SELECT NOECR, MT, PIECE FROM ECR JOIN CPT ON CPT.NUM=ECR.NUMCPT WHERE (AVANCE=0 OR AVANCE IS NULL) AND "
             "NCPT='70610000' AND DATE>=?1 AND DATE<=?2 ORDER BY ECR.NUM");
    sqlite3_stmt* reference = kvbbench::PrepareRaw(raw, "SELECT PIECE FROM ECR WHERE NOECR=?1 AND PIECE<>''");
    sqlite3_stmt* entryRate = kvbbench::PrepareRaw(raw, "SELECT LIBELLE FROM ECR WHERE NOECR=?1 AND LIBELLE LIKE '%100,00%'");
    for (auto _ : state) {
        sqlite3_exec(raw, "BEGIN", nullptr, nullptr, nullptr);
        for (sqlite3_stmt* statement : statements) {
            sqlite3_bind_text(statement, 1, kMonthStart, -1, SQLITE_STATIC);
            sqlite3_bind_text(statement, 2, kMonthEnd, -1, SQLITE_STATIC);
            benchmark::DoNotOptimize(kvbbench::ReadRaw(statement));
        }
        sqlite3_bind_text(revenueLines, 1, kMonthStart, -1, SQLITE_STATIC);
        sqlite3_bind_text(revenueLines, 2, kMonthEnd, -1, SQLITE_STATIC);
        while (sqlite3_step(revenueLines) == SQLITE_ROW) {
            const int noecr = sqlite3_column_int(revenueLines, 0);
            sqlite3_bind_int(reference, 1, noecr);
            benchmark::DoNotOptimize(kvbbench::ReadRaw(reference));
            sqlite3_bind_int(entryRate, 1, noecr);
            benchmark::DoNotOptimize(kvbbench::ReadRaw(entryRate));
        }
        sqlite3_reset(revenueLines);
        sqlite3_exec(raw, "COMMIT", nullptr, nullptr, nullptr);
    }
    for (sqlite3_stmt* statement : statements)
        sqlite3_finalize(statement);
    for (sqlite3_stmt* statement : {revenueLines, reference, entryRate})
        sqlite3_finalize(statement);
    sqlite3_close(raw);
}

BENCHMARK(BM_VatAid_Layer)->Unit(benchmark::kMillisecond)->Repetitions(3);
BENCHMARK(BM_VatAid_Raw)->Unit(benchmark::kMillisecond)->Repetitions(3);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    kvb::InstallProgramServices();
    kvb::SetAmountFormat(QStringLiteral("##,###,###,##0.00"));
    static QTemporaryDir work;
    platform::ProgramFolders::setWork(work.path());
    kvb::InitPrintJobPaths();
    kvb::InstallReportLastEntryNo([](const QString&, db::Database) { return qint32(1); });
    return kvbbench::RunComparisons(argc, argv, {{"VAT return aid, one month", "BM_VatAid_Layer", "BM_VatAid_Raw"}},
                                    kvbbench::MedianReporter::Clock::Wall, "aid");
}
