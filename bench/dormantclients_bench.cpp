// The search of the dormant client accounts over 100,000 client accounts, a third of them dormant
// in credit, with 2,000 open 4119 accounts to pair them with; beside raw SQLite reading the same
// accounts and pairing them by title and case in memory.
#include "bench/benchaccounts.h"
#include "bench/benchrunner.h"
#include "bench/rawsqlite.h"
#include "core/records/year/maindb.h"
#include "core/records/prefs/prefs.h"
#include "entry/deposit/followup/dormantclients.h"
#include "platform/db/files/database.h"

#include <QApplication>
#include <QHash>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

namespace {

constexpr int kClients = 100000;
constexpr int kCases = 2000;

// Six zero-padded digits make the titles sort as text in number order: 42 gives CLIENT 000042. The
// 4119 accounts take their titles from here too, so both sides are spelled alike.
QString ClientTitle(int i)
{
    return QStringLiteral("CLIENT %1").arg(i, 6, 10, QLatin1Char('0'));
}

// Built on the first call and kept in a static, so both benchmarks read the same file.
const QString& Year()
{
    static const QString path = kvbbench::MakeBenchYear(QStringLiteral("15/05/2026"), [](platform::db::Database& year) {
        for (const auto& [pref, value] : std::initializer_list<std::pair<kvb::Pref, const char*>>{
                 {kvb::Pref::ImprimerEcritureAReporter, "0"}, {kvb::Pref::CodePostal, "75001"},
                 {kvb::Pref::AbonneCdcnetEdi, "1"}, {kvb::Pref::ChambreOuCrn, "0"},
                 {kvb::Pref::JlCdcDcn, "10"}, {kvb::Pref::JlCdcNouveauDo, "14"}})
            kvb::WritePref(pref, QString::fromLatin1(value));
        for (const char* jl : {"10", "14"}) {
            // Qt reads up to two digits after the percent sign, so the marker is %10 and 00
            // follows it: journal 10 gives 5131000 and journal 14 gives 5131400.
            const int journal = kvbbench::AddAccount(year, QString(), QStringLiteral("513%1000").arg(QLatin1String(jl)), 2,
                                                     QLatin1String(jl));
            year.Execute("UPDATE CPT SET BQ_CDBQ='40031', BQ_CDGUI='00001', BQ_CPT='00012345678', BQ_CLE='90' WHERE NUM=?",
                         {journal});
        }
        kvbbench::AddClientAccounts(year, kClients, ClientTitle);
        // With DEBIT at 0, an account is in credit by its own number. The dates are written month
        // first: a NUM divisible by 3 last moved on 10 January 2026, the others on 1 May, on
        // either side of the raw query's cutoff.
        year.Execute("UPDATE CPT SET CREDIT=NUM, DEBIT=0, AFF='AFF ' & NUM, DERNMVT=IIF(NUM MOD 3=0, #01/10/2026#, #05/01/2026#) "
                     "WHERE CLASSE='4110'");
        for (int i = 1; i <= kCases; ++i) {
            const int num = kvbbench::AddAccount(year, QStringLiteral("4119"), QStringLiteral("%1").arg(i, 6, 10, QLatin1Char('0')),
                                                 0, QString());
            year.Execute("UPDATE CPT SET LIB=?, AFF=?, JFC_PAYS='F0000000000001', CREDIT=10 WHERE NUM=?",
                         {ClientTitle(i * 3), QStringLiteral("AFF %1").arg(i * 3 + 2), num});
        }
    });
    return path;
}

void BM_Dormant_Layer(benchmark::State& state)
{
    platform::db::Database year = platform::db::Database::Open(Year());
    // SearchDormantClients is given no database, so the year must be installed as the main one
    // before the loop.
    kvb::InstallMainDb(year);
    qsizetype listed = 0;
    for (auto _ : state)
        listed += kvb::SearchDormantClients().clients.size();
    benchmark::DoNotOptimize(listed);
    kvb::ForgetMainDb();
    year.Close();
}

void BM_Dormant_Raw(benchmark::State& state)
{
    sqlite3* raw = kvbbench::OpenRaw(Year());
    sqlite3_stmt* clients = kvbbench::PrepareRaw(
        raw, "SELECT NUM, CLASSE, NCPT, LIB, AFF, REF, DERNMVT, DEBIT, CREDIT FROM CPT WHERE CLASSE LIKE '41%' "
             "AND CLASSE<>'4119' AND CREDIT-DEBIT>0 AND DERNMVT<=? ORDER BY LIB, NCPT");
    sqlite3_stmt* cases = kvbbench::PrepareRaw(raw, "SELECT NUM, LIB, AFF, DEBIT, CREDIT, JFC_PAYS FROM CPT WHERE CLASSE='4119' "
                                                    "AND (CLOSAISIE IS NULL OR CLOSAISIE=0)");
    qsizetype paired = 0;
    for (auto _ : state) {
        // Rebuilt in each pass, so that reading the 4119 accounts is timed too. The tab between
        // title and AFF keeps AB + C apart from A + BC, and both sides are put in capitals so that
        // case makes no difference.
        QHash<QString, int> byTitle;
        while (sqlite3_step(cases) == SQLITE_ROW)
            byTitle.insert(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(cases, 1))).toUpper() + u'\t' +
                               QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(cases, 2))).toUpper(),
                           sqlite3_column_int(cases, 0));
        sqlite3_reset(cases);
        // The dates compare correctly as text because they run year, month, day. 15 February is
        // three months before the 15/05/2026 the year is made with: 10 January passes, 1 May does
        // not.
        sqlite3_bind_text(clients, 1, "2026-02-15", -1, SQLITE_STATIC);
        while (sqlite3_step(clients) == SQLITE_ROW)
            paired += byTitle.contains(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(clients, 3))).toUpper() +
                                       u'\t' + QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(clients, 4))).toUpper());
        sqlite3_reset(clients);
    }
    benchmark::DoNotOptimize(paired);
    // SQLite refuses to close a connection that still has unfinalized statements, so both go
    // first.
    sqlite3_finalize(clients);
    sqlite3_finalize(cases);
    sqlite3_close(raw);
}

BENCHMARK(BM_Dormant_Layer)->Unit(benchmark::kMillisecond)->Repetitions(3);
BENCHMARK(BM_Dormant_Raw)->Unit(benchmark::kMillisecond)->Repetitions(3);

} // namespace

int main(int argc, char** argv)
{
    // Qt chooses its platform while the application object is built, so this has to be set before
    // it.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    return kvbbench::RunComparisons(argc, argv,
                                    {{"dormant client search, 100,000 client accounts", "BM_Dormant_Layer", "BM_Dormant_Raw"}});
}
