// The account search, the journal year view, the entry label search and the account list search
// (a range of names holding some 5,300 accounts, each with its last movement and its selection row) on a year of 500,000 entry lines over
// 50,000 accounts, beside raw SQLite reading the same rows on the same file. The layer's figure
// covers the query and the first page the grid draws.
#include "accounts/accountlist/accountlistsearch.h"
#include "accounts/entrysearch/entrysearchquery.h"
#include "accounts/journals/journalview.h"
#include "accounts/lookup/findcptquery.h"
#include "accounts/ui/lookup/entrylinesmodel.h"
#include "accounts/ui/search/findcptmodel.h"
#include "bench/benchaccounts.h"
#include "bench/benchrunner.h"
#include "bench/rawsqlite.h"
#include "core/records/year/maindb.h"
#include "core/records/prefs/prefs.h"
#include "platform/db/files/database.h"
#include "platform/db/files/workspace.h"
#include "schema/catalogue/newdatabase.h"

#include <QApplication>
#include <QDate>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <vector>

namespace db = platform::db;
using platform::Variant;

namespace {

// Measures four searches twice on one generated year: through the program's query builders and
// models, and through hand-written SQL on a separate SQLite connection. YearPath builds the file
// once, and its row pattern decides how many rows each search finds. WithYear opens and installs
// that year around the layer's timed loop, while the raw side keeps one connection for the whole
// program. The two sides are paired by name in main, so the criteria of a layer benchmark and the
// SQL of its raw partner have to change together.
constexpr int kLines = 500000;
constexpr int kAccounts = 50000;

const QString& YearPath()
{
    static const QString path = [] {
        const QString made = kvbbench::BenchFolder().filePath("KVB.MDB");
        db::Database year = kvb::CreateAccountingYearDb(made);
        kvb::InstallMainDb(year);
        kvb::WritePref(kvb::Pref::DateComptable, QStringLiteral("31/12/2024"));
        // One transaction holds all 550,000 rows, accounts and lines, so they are committed
        // together instead of one by one.
        db::Workspace::Default().BeginTrans();
        db::Recordset cpt = year.OpenRecordset("CPT", db::dbOpenTable);
        std::vector<int> accounts;
        for (int i = 1; i <= kAccounts; ++i) {
            cpt.AddNew();
            cpt.SetValue("NCPT", QStringLiteral("%1").arg(i, 6, 10, QLatin1Char('0')));
            cpt.SetValue("CLASSE", QStringLiteral("4110"));
            cpt.SetValue("TYPE", Variant::Integer(0));
            // Every 26th account is a DUPONT, which makes 1,923 of the 50,000; the number at the
            // end keeps the names distinct.
            cpt.SetValue("LIB", QStringLiteral("CLIENT %1 %2").arg(i % 26 == 0 ? "DUPONT" : "MARTIN").arg(i));
            // NUM is read between AddNew and Update, while the new record is still the current
            // one. Account i lands at position i - 1 of the vector.
            accounts.push_back(int(cpt.Value("NUM").number()));
            cpt.Update();
        }
        db::Recordset ecr = year.OpenRecordset("ECR", db::dbOpenTable);
        for (int i = 0; i < kLines; ++i) {
            // Two consecutive lines share an entry number, and so a date; their amounts of 12.5
            // and -12.5 cancel out.
            const int entry = i / 2 + 1;
            ecr.AddNew();
            ecr.SetValue("NOECR", entry);
            // The offset runs from 0 to 359 days, so the last date is 25 December 2024 and the
            // year view's range covers all the lines.
            ecr.SetValue("DATE", QDate(2024, 1, 1).addDays(entry % 360));
            // Going round the 50,000 accounts gives each of them exactly ten lines.
            ecr.SetValue("NUMCPT", accounts[size_t(i) % accounts.size()]);
            ecr.SetValue("NUMJRL", 1);
            ecr.SetValue("MT", i % 2 == 0 ? 12.5 : -12.5);
            // One line in a thousand carries the label the search looks for, 500 in all.
            ecr.SetValue("LIBELLE", i % 1000 == 0 ? QStringLiteral("VIREMENT NOTAIRE") : QStringLiteral("HONORAIRES"));
            ecr.SetValue("AVANCE", Variant::Integer(0));
            ecr.Update();
        }
        db::Workspace::Default().CommitTrans();
        // The main database is forgotten before the year is closed, so it does not stay installed
        // on a closed file. The users of the path then open it themselves.
        kvb::ForgetMainDb();
        year.Close();
        return made;
    }();
    return path;
}

// Runs work with the year installed as the main database.
template <typename Work>
void WithYear(benchmark::State& state, Work work)
{
    // Opening and installing happen before the loop and the release after it, so only the work
    // itself is timed.
    db::Database year = db::Database::Open(YearPath());
    kvb::InstallMainDb(year);
    for (auto _ : state)
        work();
    kvb::ForgetMainDb();
    year.Close();
}

void BM_TitleSearch_Layer(benchmark::State& state)
{
    kvb::FindCptModel model;
    WithYear(state, [&model] {
        kvb::FindCptCriteria criteria;
        // The pattern is aimed at the DUPONT accounts; the raw side spells it as LIKE '%DUPONT%'.
        criteria.text = QStringLiteral("*DUPONT");
        const kvb::FindCptQuery query = kvb::BuildFindCptQuery(criteria);
        model.Bind(kvb::MainDb().OpenRecordset(query.Sql(), 0, query.parameters), {});
        // Reading one cell makes the model deliver its first row, so the time is not that of the
        // query alone.
        benchmark::DoNotOptimize(model.index(0, 0).data());
    });
}

void BM_YearView_Layer(benchmark::State& state)
{
    kvb::EntryLinesModel model(kvb::EntryLinesModel::Layout::Journal);
    WithYear(state, [&model] {
        kvb::JlGenView view;
        view.kind = kvb::JlPeriodKind::Annee;
        view.period = {QDate(2024, 1, 1), QDate(2024, 12, 31)};
        const kvb::JlGenQuery query = kvb::BuildJlGenQuery(view);
        model.Bind(kvb::MainDb().OpenRecordset(query.sql, 0, query.parameters), false);
        // Asking for the last row makes the model count its rows and reach the end of the result,
        // not just its beginning.
        benchmark::DoNotOptimize(model.index(model.rowCount() - 1, 0).data());
    });
}

void BM_LabelSearch_Layer(benchmark::State& state)
{
    kvb::EntryLinesModel model(kvb::EntryLinesModel::Layout::Search);
    WithYear(state, [&model] {
        kvb::EntrySearchCriteria criteria;
        criteria.libelleUsed = true;
        // Only lines whose label contains this word are wanted; HONORAIRES, on the other lines,
        // does not match.
        criteria.libelle = QStringLiteral("NOTAIRE");
        criteria.yearStart = QDate(2024, 1, 1);
        const kvb::EntrySearchQuery query = kvb::BuildEntrySearchQuery(criteria);
        model.Bind(kvb::MainDb().OpenRecordset(query.sql, 0, query.parameters), false);
        benchmark::DoNotOptimize(model.index(0, 0).data());
    });
}

void BM_ListSearch_Layer(benchmark::State& state)
{
    kvb::AccountListCriteria criteria;
    criteria.classCode = QStringLiteral("4110");
    criteria.range = true;
    // The bounds compare as text, so shorter numbers fall between them too: 4001 sorts after 40000
    // and before 44999. Without the DUPONT accounts the range holds 4,808 names with five digits,
    // 479 with four, 47 with three and 4 with two, 5,338 in all.
    criteria.from = QStringLiteral("CLIENT MARTIN 40000");
    criteria.to = QStringLiteral("CLIENT MARTIN 44999");
    // The plan is made once outside the loop; the timed part is its execution for user 1, the same
    // user number the raw side writes.
    const kvb::AccountListPlan plan = kvb::PlanAccountList(criteria, QString(), QString());
    kvb::AccountListFilters filters;
    filters.lastEntryBefore = QDate(2024, 12, 31);
    WithYear(state, [&] {
        const kvb::AccountListResult result =
            kvb::SearchAccountList(kvb::MainDb(), plan, filters, 1, QStringLiteral("Liste de comptes"));
        benchmark::DoNotOptimize(result.rows.size());
    });
}

sqlite3* RawConnection()
{
    // The raw benchmarks share this one connection, opened on first use and kept until the program
    // ends.
    static sqlite3* raw = kvbbench::OpenRaw(YearPath());
    return raw;
}

double RawQuery(const char* sql)
{
    sqlite3_stmt* statement = kvbbench::PrepareRaw(RawConnection(), sql);
    double value = 0;
    // Summing the first column forces each row to be fetched. The loop ends at the first result
    // that is not a row, and the statement is prepared and finalized in each call, so both are
    // part of the time.
    while (sqlite3_step(statement) == SQLITE_ROW)
        value += sqlite3_column_double(statement, 0);
    sqlite3_finalize(statement);
    return value;
}

// The search's own statement, every column of every row read; SQLite's LIKE stands in for Jet's
// (which also folds accents).
void BM_TitleSearch_Raw(benchmark::State& state)
{
    sqlite3_stmt* statement = kvbbench::PrepareRaw(
        RawConnection(), "SELECT * FROM CPT WHERE LIB LIKE '%DUPONT%' AND (TYPE=0 OR TYPE=2) AND "
                         "((CLASSE<>'' AND CLASSE IS NOT NULL) OR NCPT LIKE '4011%') ORDER BY LIB,CLASSE");
    for (auto _ : state)
        benchmark::DoNotOptimize(kvbbench::ReadRaw(statement));
    sqlite3_finalize(statement);
}

void BM_YearView_Raw(benchmark::State& state)
{
    // The dates are written as year, month, day, so comparing them as text follows the calendar.
    // Only the amount is read from each joined row.
    for (auto _ : state)
        benchmark::DoNotOptimize(RawQuery("SELECT ECR.MT FROM CPT,ECR WHERE CPT.NUM=ECR.NUMCPT AND NOECR>0 "
                                          "AND ECR.DATE>='2024-01-01' AND ECR.DATE<='2024-12-31' "
                                          "ORDER BY AVANCE,NOECR,ECR.NUM"));
}

void BM_LabelSearch_Raw(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(RawQuery("SELECT ECR.MT FROM ECR,CPT WHERE ECR.NOECR<>0 AND AVANCE=0 AND "
                                          "ECR.NUMCPT=CPT.NUM AND LIBELLE LIKE '%NOTAIRE%' ORDER BY ECR.NOECR,ECR.NUM"));
}

// The same five statements the search runs: the accounts, their lines latest first (the last
// movement skips switch-over and interest lines, so a MAX(DATE) would not do), their oppositions and
// notes, then the workstation's selection written in one transaction.
void BM_ListSearch_Raw(benchmark::State& state)
{
    sqlite3* raw = RawConnection();
    // The Z tail on the upper bound also lets in names that continue after 44999, such as one
    // followed by a space and more text.
    const char* listed = "CLASSE='4110' AND LIB>='CLIENT MARTIN 40000' AND LIB<='CLIENT MARTIN 44999ZZZZZZZ'";
    auto prepare = [raw](const QString& sql) {
        sqlite3_stmt* statement = kvbbench::PrepareRaw(raw, sql.toUtf8().constData());
        return statement;
    };
    // The lines and the oppositions are restricted by this subquery, which repeats the account
    // condition, so they cover exactly the listed accounts.
    const QString in = QStringLiteral(" IN (SELECT NUM FROM CPT WHERE %1)").arg(QLatin1String(listed));
    sqlite3_stmt* accounts = prepare(QStringLiteral("SELECT NUM, * FROM CPT WHERE %1 ORDER BY LIB").arg(QLatin1String(listed)));
    sqlite3_stmt* lines = prepare(QStringLiteral("SELECT NUMCPT, DATE, LIBELLE, DEV FROM ECR WHERE NUMCPT") + in
                                  + QStringLiteral(" ORDER BY NUMCPT, DATE DESC, NOECR, NUM"));
    sqlite3_stmt* oppositions = prepare(QStringLiteral("SELECT NUMCPT, DATE, MOTIF, MT, DATEREGLE FROM OPPO WHERE NUMCPT") + in);
    sqlite3_stmt* notes = prepare(QStringLiteral("SELECT NUM, OPP FROM CPT WHERE %1").arg(QLatin1String(listed)));
    sqlite3_stmt* forget = prepare(QStringLiteral("DELETE FROM SELTMP WHERE USER=1"));
    sqlite3_stmt* select = prepare(QStringLiteral("INSERT INTO SELTMP (USER, NUMIN) VALUES (1, ?)"));
    std::vector<qint64> nums;
    for (auto _ : state) {
        nums.clear();
        while (sqlite3_step(accounts) == SQLITE_ROW) {
            nums.push_back(sqlite3_column_int64(accounts, 0));
            // Column 0 is the extra NUM put in front of the star, already kept in nums; the loop
            // reads the remaining columns as text.
            for (int column = 1; column < sqlite3_column_count(accounts); ++column)
                benchmark::DoNotOptimize(sqlite3_column_text(accounts, column));
        }
        // The reset rewinds the statement for the next iteration and ends its read before the
        // write transaction starts.
        sqlite3_reset(accounts);
        // Adding the three results uses them all, so none of the reads can be dropped. Their order
        // does not matter, since none depends on another.
        benchmark::DoNotOptimize(kvbbench::ReadRaw(lines) + kvbbench::ReadRaw(oppositions) + kvbbench::ReadRaw(notes));
        sqlite3_exec(raw, "BEGIN", nullptr, nullptr, nullptr);
        // The old selection goes first; otherwise the rows of successive iterations would pile up
        // for user 1.
        kvbbench::StepRaw(raw, forget);
        for (const qint64 num : nums) {
            sqlite3_bind_int64(select, 1, num);
            kvbbench::StepRaw(raw, select);
        }
        sqlite3_exec(raw, "COMMIT", nullptr, nullptr, nullptr);
    }
    for (sqlite3_stmt* statement : {accounts, lines, oppositions, notes, forget, select})
        sqlite3_finalize(statement);
}

// No iteration count is set, so the library chooses one for each benchmark; the three repetitions
// give several times to compare.
BENCHMARK(BM_TitleSearch_Layer)->Unit(benchmark::kMillisecond)->Repetitions(3);
BENCHMARK(BM_TitleSearch_Raw)->Unit(benchmark::kMillisecond)->Repetitions(3);
BENCHMARK(BM_YearView_Layer)->Unit(benchmark::kMillisecond)->Repetitions(3);
BENCHMARK(BM_YearView_Raw)->Unit(benchmark::kMillisecond)->Repetitions(3);
BENCHMARK(BM_LabelSearch_Layer)->Unit(benchmark::kMillisecond)->Repetitions(3);
BENCHMARK(BM_LabelSearch_Raw)->Unit(benchmark::kMillisecond)->Repetitions(3);
BENCHMARK(BM_ListSearch_Layer)->Unit(benchmark::kMillisecond)->Repetitions(3);
BENCHMARK(BM_ListSearch_Raw)->Unit(benchmark::kMillisecond)->Repetitions(3);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    // Each entry pairs a title with two benchmark names, which must match the registered function
    // names letter for letter.
    return kvbbench::RunComparisons(argc, argv, {{"TitleSearch", "BM_TitleSearch_Layer", "BM_TitleSearch_Raw"}, {"YearView", "BM_YearView_Layer", "BM_YearView_Raw"}, {"LabelSearch", "BM_LabelSearch_Layer", "BM_LabelSearch_Raw"}, {"ListSearch", "BM_ListSearch_Layer", "BM_ListSearch_Raw"}});
}
