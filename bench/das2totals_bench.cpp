// The DAS2 amounts of 500 third parties computed in full (parameter 219 reset each time) over a
// year of 1,000,000 lines of which one in fifty is labelled "D2/", "DC/" or a cancelled "DH/" for
// one of them; beside raw SQLite reading the same labels and summing them per code.
#include "bench/benchlinesyear.h"
#include "bench/benchrunner.h"
#include "bench/rawsqlite.h"
#include "core/records/year/maindb.h"
#include "core/records/prefs/prefs.h"
#include "declarations/das2/das2amounts.h"
#include "platform/db/files/database.h"

#include <QApplication>
#include <QHash>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

namespace {

constexpr int kYearLines = 1000000;
// The label update writes this number as a literal 500, and the references inserted below must
// cover the same range, T0 to T499.
constexpr int kThirdParties = 500;

const kvbbench::LinesYear& Year()
{
    // One file for both cases, built on the first call. It is closed before the path is handed
    // out, so each case opens its own connection on finished data.
    static const kvbbench::LinesYear year = [] {
        const kvbbench::LinesYear made = kvbbench::MakeLinesYear(kYearLines, kYearLines / 50, 2000, false);
        sqlite3* raw = kvbbench::OpenRaw(made.path);
        sqlite3_exec(raw, "BEGIN", nullptr, nullptr, nullptr);
        sqlite3_exec(raw,
                     "UPDATE ECR SET LIBELLE = CASE NUM % 3 WHEN 0 THEN 'D2/T' || (NUM % 500) || ' HONORAIRES' "
                     "WHEN 1 THEN 'DC/T' || (NUM % 500) || ' COMMISSION' ELSE 'ANNUL ECR DH/T' || (NUM % 500) END "
                     "WHERE NUM % 50 = 0",
                     nullptr, nullptr, nullptr);
        sqlite3_stmt* insert = kvbbench::PrepareRaw(
            raw, "INSERT INTO TIERS (REF, ADR1, D2, NUMCAT, IVENTIL, ISTATJUR, TRI) VALUES (?, ?, 1, 0, 0, 1, ?)");
        for (int i = 0; i < kThirdParties; ++i) {
            // The same "T" and number as in the labels: that is what ties a line to its third
            // party.
            const QByteArray ref = "T" + QByteArray::number(i);
            // SQLITE_TRANSIENT makes SQLite copy the text, so the bindings do not depend on ref,
            // which is rebuilt at each pass.
            sqlite3_bind_text(insert, 1, ref.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(insert, 2, ref.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(insert, 3, ref.constData(), -1, SQLITE_TRANSIENT);
            kvbbench::StepRaw(raw, insert);
        }
        sqlite3_finalize(insert);
        sqlite3_exec(raw, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(raw);
        return made;
    }();
    return year;
}

void BM_Das2Totals_Layer(benchmark::State& state)
{
    platform::db::Database year = platform::db::Database::Open(Year().path);
    // Neither WritePref nor InitDas2Totals is handed a database, so the year is installed for them
    // before the loop.
    kvb::InstallMainDb(year);
    for (auto _ : state) {
        // The reset stands inside the timed loop, so the cost of this write is part of the layer's
        // figure.
        kvb::WritePref(kvb::Pref::DernierNoEcrDas2, QStringLiteral("0"));
        benchmark::DoNotOptimize(kvb::InitDas2Totals(QStringLiteral("Déclaration DAS2")));
    }
    kvb::ForgetMainDb();
    year.Close();
}

void BM_Das2Totals_Raw(benchmark::State& state)
{
    sqlite3* raw = kvbbench::OpenRaw(Year().path);
    // The dates are compared as text, which sorts correctly because they are written year first. A
    // cancelled label is accepted on its first word alone; its code is looked for in the loop.
    sqlite3_stmt* labels = kvbbench::PrepareRaw(
        raw, "SELECT LIBELLE, MT FROM ECR WHERE NOECR>1 AND DATE>='2024-01-01' AND (substr(LIBELLE,1,3) IN ('D2/','DC/','DH/') "
             "OR LIBELLE LIKE 'ANNUL%')");
    for (auto _ : state) {
        QHash<QString, double> sums;
        while (sqlite3_step(labels) == SQLITE_ROW) {
            const QString label = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(labels, 0)));
            // The key is the two characters before the first slash and the first word after it. In
            // "ANNUL ECR DH/T50" the slash is at 12, which gives "DH" and "T50", so "DHT50";
            // "D2/T150 HONORAIRES" gives "D2T150". Labels with no slash, or with fewer than two
            // characters before it, are passed over.
            const qsizetype at = label.indexOf(u'/');
            if (at >= 2)
                sums[label.mid(at - 2, 2) + label.mid(at + 1).section(u' ', 0, 0)] += sqlite3_column_double(labels, 1);
        }
        // Without the reset the next iteration would not begin again at the first row.
        sqlite3_reset(labels);
        benchmark::DoNotOptimize(sums.size());
    }
    sqlite3_finalize(labels);
    sqlite3_close(raw);
}

// Three repetitions of each case; the names must stay equal to the texts passed to RunComparisons
// below.
BENCHMARK(BM_Das2Totals_Layer)->Unit(benchmark::kMillisecond)->Repetitions(3);
BENCHMARK(BM_Das2Totals_Raw)->Unit(benchmark::kMillisecond)->Repetitions(3);

} // namespace

int main(int argc, char** argv)
{
    // Must come before the QApplication, which reads the variable while it is being built.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    return kvbbench::RunComparisons(argc, argv,
                                    {{"DAS2 amounts of 500 third parties over a year of 1,000,000 lines", "BM_Das2Totals_Layer",
                                      "BM_Das2Totals_Raw"}});
}
