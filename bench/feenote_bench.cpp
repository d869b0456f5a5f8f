// Recomputing a fee note of 99 lines as typing does at every cell: every line, then the dependent
// lines, the totals and the capping, on a year whose VARTAXE holds 5,000 rows. Thirty sales on the
// 2020 scale, thirty fixed emoluments, thirty fee lines based on the sum of the sales at a tariff variable's
// rate and nine VAT lines on the sum of the 706 lines. Beside it, the same note with every name
// replaced by its value already resolved: the evaluator and the sums alone (no tariff, so no capping).
#include "bench/benchaccounts.h"
#include "bench/benchrunner.h"
#include "core/records/year/maindb.h"
#include "core/records/prefs/prefs.h"
#include "core/records/tariff/tariffmemo.h"
#include "fees/note/capping/feecapping.h"
#include "fees/note/lines/feelinecompute.h"
#include "fees/note/feetotals.h"
#include "platform/db/files/database.h"
#include "platform/db/files/workspace.h"
#include "schema/catalogue/newdatabase.h"

#include <QApplication>
#include <QDate>
#include <benchmark/benchmark.h>

namespace db = platform::db;

namespace {

constexpr int kVariableRows = 5000;

void AddVariable(db::Database& year, const QString& name, const QString& value, const QDate& date)
{
    year.Execute("INSERT INTO VARTAXE (NOMVAR, VALVAR, VALDATE) VALUES (?, ?, ?)", {name, value, date});
}

const QString& YearPath()
{
    static const QString path = [] {
        const QString made = kvbbench::BenchFolder().filePath("KVB.MDB");
        db::Database year = kvb::CreateAccountingYearDb(made, [](db::Database& fill) {
            kvb::WriteDbPref(fill, 2, QStringLiteral("31/12/2022"));
            for (int i = 0; i < kVariableRows - 2; ++i)
                AddVariable(fill, QStringLiteral("V%1").arg(i % 700), QStringLiteral("0.0%1").arg(i % 9 + 1),
                            QDate(1990 + i / 700, 1, 1));
            AddVariable(fill, QStringLiteral("TVA"), QStringLiteral("0.2"), QDate(2014, 1, 1));
            AddVariable(fill, QStringLiteral("TVA"), QStringLiteral("0.196"), QDate(2000, 1, 1));
            for (const char* table : {"D2020_ARTICLES", "D2016_ARTICLES"}) {
                fill.Execute(QStringLiteral("INSERT INTO %1 (NUMTAXENOT, PROPFIXEFORM, ARTICLE, ECRETABLE, SAISISSABLE, MINIMUM) "
                                            "VALUES (40, 1, 'A. 444-91', 1, 0, 0)").arg(QLatin1String(table)));
                fill.Execute(QStringLiteral("INSERT INTO %1 (NUMTAXENOT, PROPFIXEFORM, ARTICLE, ECRETABLE, SAISISSABLE, MINIMUM) "
                                            "VALUES (42, 2, 'A. 444-53', 0, 0, 0)").arg(QLatin1String(table)));
            }
            fill.Execute("INSERT INTO D2020_TARIF (ARTICLE, VALVAR) VALUES ('A. 444-91', "
                         "'S;3,945;6500;1,627;17000;1,085;60000;0,814;')");
            fill.Execute("INSERT INTO D2020_TARIF (ARTICLE, VALVAR) VALUES ('A. 444-53', '230,77')");
        });
        year.Close();
        return made;
    }();
    return path;
}

void AddLine(kvb::FeeNote& note, const QString& account, const QString& quantity, const QString& series, const QString& price)
{
    const int row = note.InsertRow(note.RowCount() + 1);
    note.SetCell(row, kvb::FeeCol::Compte, account);
    note.SetCell(row, kvb::FeeCol::Nature, QStringLiteral("Ligne %1").arg(row));
    note.SetCell(row, kvb::FeeCol::Qte, quantity);
    note.SetCell(row, kvb::FeeCol::Serie, series);
    note.SetCell(row, kvb::FeeCol::Prix, price);
}

// The note with its tariff names, or with the values they resolve to (sales at the rate their
// scale gives on their base, the fee rate V5 and the VAT rate as numbers).
kvb::FeeNote MakeNote(bool resolved)
{
    kvb::FeeNote note;
    note.header.decreeOption = 3;
    note.header.deedDate = QStringLiteral("15/06/2022");
    note.header.millesime = resolved ? 0 : 2;
    note.header.lignesChargees = true;
    for (int k = 0; k < 30; ++k) {
        const double base = 60000 + 1000 * k;
        const QString rate = QString::number((893.81 + (base - 60000) * 0.00814) / base, 'f', 12);
        AddLine(note, QStringLiteral("70620100"), QString::number(base), resolved ? QString() : QStringLiteral("40"),
                resolved ? rate : QStringLiteral("(selon barême)"));
    }
    for (int k = 0; k < 30; ++k)
        AddLine(note, QStringLiteral("70611000"), QStringLiteral("2"), resolved ? QString() : QStringLiteral("42"),
                QStringLiteral("230,77"));
    for (int k = 0; k < 30; ++k)
        AddLine(note, QStringLiteral("70641000"), QStringLiteral("TOT7062"), QString(),
                resolved ? QStringLiteral("0,03") : QStringLiteral("V5"));
    for (int k = 0; k < 9; ++k)
        AddLine(note, QStringLiteral("44570000"), QStringLiteral("TOT706"), QString(),
                resolved ? QStringLiteral("0,2") : QStringLiteral("TVA"));
    return note;
}

// One action, as the window recomputes a note: each tariff name is read once.
void Recompute(kvb::FeeNote& note)
{
    const kvb::TariffLookupScope lookups;
    for (int row = 1; row <= note.RowCount(); ++row) {
        note.SetCurrentRow(row);
        kvb::CalculLine(note, false);
    }
    kvb::CalculExit(note);
    kvb::TotalGrid(note);
    kvb::MaintainPictECRET(note);
    kvb::TotalGridGen(note);
}

void RunRecompute(benchmark::State& state, bool resolved)
{
    db::Database year = db::Database::Open(YearPath());
    kvb::InstallMainDb(year);
    kvb::FeeNote note = MakeNote(resolved);
    for (auto _ : state) {
        Recompute(note);
        benchmark::DoNotOptimize(note.totals.total);
    }
    kvb::ForgetMainDb();
    year.Close();
}

void BM_Recompute_Layer(benchmark::State& state)
{
    RunRecompute(state, false);
}

void BM_Recompute_Resolved(benchmark::State& state)
{
    RunRecompute(state, true);
}

BENCHMARK(BM_Recompute_Layer)->Unit(benchmark::kMillisecond)->Repetitions(3);
BENCHMARK(BM_Recompute_Resolved)->Unit(benchmark::kMillisecond)->Repetitions(3);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    return kvbbench::RunComparisons(argc, argv, {{"Recompute99", "BM_Recompute_Layer", "BM_Recompute_Resolved"}}, kvbbench::MedianReporter::Clock::Cpu, "names");
}
