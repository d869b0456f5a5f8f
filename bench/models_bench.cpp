// The list of model entries in alert over 2,000 models of every periodicity (the list the entry
// window shows when it opens), beside raw SQLite reading the same rows in the same order into the
// same records, from which the same list is built.
#include "bench/benchaccounts.h"
#include "bench/benchrunner.h"
#include "bench/rawsqlite.h"
#include "core/records/year/maindb.h"
#include "entry/models/modellist.h"
#include "platform/db/files/database.h"
#include "platform/db/files/workspace.h"
#include "schema/catalogue/newdatabase.h"

#include <QCoreApplication>
#include <QDate>
#include <benchmark/benchmark.h>
#include <cstdio>

namespace db = platform::db;

namespace {

constexpr int kModels = 2000;

// 2,000 models, a third never used, their alert days spread over the month and the year.
const QString& YearPath()
{
    static const QString path = [] {
        const QString file = kvbbench::BenchFolder().filePath("YEAR.MDB");
        db::Database year = kvb::CreateAccountingYearDb(file);
        platform::db::Workspace::Default().BeginTrans();
        for (int i = 0; i < kModels; ++i) {
            const int periodicite = i % 6;
            const QString day = QStringLiteral("%1").arg(i % 28 + 1, 2, 10, QLatin1Char('0'));
            const QString date = day + QStringLiteral("/%1").arg(i % 12 + 1, 2, 10, QLatin1Char('0'));
            const bool dated = periodicite >= 4;
            const platform::Variant lastUse = i % 3 == 0 ? platform::Variant::Null()
                                                         : platform::Variant(QDate(2026, 1 + i % 3, 1 + i % 27));
            year.Execute("INSERT INTO MODELE (NOM, DATA, PERIODICITE, IJOURALERTE, JOURALERTE1, JOURALERTE2, "
                         "JOURALERTE3, JOURALERTE4, DTUTIL, DTUTILSYS) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                         {QStringLiteral("MODELE %1").arg(i, 4, 10, QLatin1Char('0')),
                          QStringLiteral("12\t70610000\t-100,00\tLOYER [MOIS]\r*\t4110-000001\t100,00\tLOYER"),
                          periodicite, periodicite == 1 ? i % 8 : 0, dated ? date : day, dated ? date : day,
                          dated ? date : QString(), dated ? date : QString(), lastUse, lastUse});
        }
        platform::db::Workspace::Default().CommitTrans();
        year.Close();
        return file;
    }();
    return path;
}

void BM_Models_AlertList(benchmark::State& state)
{
    db::Database year = db::Database::Open(YearPath());
    kvb::InstallMainDb(year);
    int due = 0;
    for (auto _ : state) {
        const kvb::ModelList list = kvb::ListModeles(true, QDate(2026, 6, 15));
        due = list.due;
        benchmark::DoNotOptimize(list.items.data());
    }
    state.counters["due"] = due;
    kvb::ForgetMainDb();
    year.Close();
}

// The same rows read raw into the same records, and the same list built from them (the due dates
// and the texts are the list's own rules): what the layer's reading adds shows alone.
void BM_Models_RawRead(benchmark::State& state)
{
    sqlite3* raw = kvbbench::OpenRaw(YearPath());
    sqlite3_stmt* read = kvbbench::PrepareRaw(
        raw, "SELECT NUM, NOM, PERIODICITE, IJOURALERTE, JOURALERTE1, JOURALERTE2, JOURALERTE3, JOURALERTE4, "
             "DTUTIL, DTUTILSYS FROM MODELE WHERE PERIODICITE >= 0 AND PERIODICITE <= 5 "
             "ORDER BY PERIODICITE, NOM COLLATE JET");
    const auto text = [read](int column) {
        return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(read, column)),
                                 sqlite3_column_bytes(read, column)).trimmed();
    };
    const auto date = [read](int column) {
        return QDate::fromString(QString::fromLatin1(reinterpret_cast<const char*>(sqlite3_column_text(read, column)), 10),
                                 Qt::ISODate);
    };
    int due = 0;
    for (auto _ : state) {
        std::vector<kvb::ModelRecord> models;
        while (sqlite3_step(read) == SQLITE_ROW) {
            kvb::ModelRecord& model = models.emplace_back();
            model.num = sqlite3_column_int(read, 0);
            model.nom = text(1);
            model.periodicite = sqlite3_column_int(read, 2);
            model.iJourAlerte = sqlite3_column_int(read, 3);
            for (int i = 0; i < 4; ++i)
                model.jourAlerte[size_t(i)] = text(4 + i);
            model.dtUtil = date(8);
            model.dtUtilSys = date(9);
        }
        sqlite3_reset(read);
        const kvb::ModelList list = kvb::BuildModelList(models, true, QDate(2026, 6, 15));
        due = list.due;
        benchmark::DoNotOptimize(list.items.data());
    }
    state.counters["due"] = due;
    sqlite3_finalize(read);
    sqlite3_close(raw);
}

BENCHMARK(BM_Models_AlertList)->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(3);
BENCHMARK(BM_Models_RawRead)->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(3);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    return kvbbench::RunComparisons(argc, argv, {{"alert list, 2,000 models", "BM_Models_AlertList", "BM_Models_RawRead"}}, kvbbench::MedianReporter::Clock::Wall, "kvb");
}
