// The participations-to-receive list on the fee benches' year: 20,000 participations attached to
// the year's notes, read with their notes and accounts and every row's cells made as the window
// shows them, beside raw SQLite reading the same join.
#include "bench/benchrunner.h"
#include "bench/feenotesyear.h"
#include "bench/rawsqlite.h"
#include "declarations/participations/participationlist.h"

#include <QApplication>
#include <benchmark/benchmark.h>

namespace db = platform::db;

namespace {

// Every note carries a participation to receive on its client's account, one in three settled.
const QString& Year()
{
    static const QString path = [] {
        const QString made = kvbbench::FeeNotesBenchYear().path;
        sqlite3* raw = kvbbench::OpenRaw(made);
        sqlite3_exec(raw,
                     "INSERT INTO PARTAR (NUMCPT, DATE, AFFAIRE, REF, DTACCEPT, DTREGLE2, TOTAL, NUMJTX) "
                     "SELECT NUMKVB, DATE, OBJET, REF, DATE, CASE WHEN NUM % 3 = 0 THEN DATE END, TOTAL, NUM FROM TAXE",
                     nullptr, nullptr, nullptr);
        sqlite3_close(raw);
        kvb::InstallMainDb(db::Database::Open(made));
        return made;
    }();
    return path;
}

void BM_List_Layer(benchmark::State& state)
{
    Year();
    for (auto _ : state) {
        const kvb::ParticipationListing listing = kvb::ListParticipations(kvb::ParticipationKind::ToReceive, 0, 0, 0);
        qsizetype shown = 0;
        for (const kvb::ParticipationRow& row : listing.rows)
            for (const QString& cell : kvb::ParticipationRowCells(row))
                shown += cell.size();
        benchmark::DoNotOptimize(shown);
    }
}

void BM_List_Raw(benchmark::State& state)
{
    sqlite3* raw = kvbbench::OpenRaw(Year());
    sqlite3_stmt* statement = kvbbench::PrepareRaw(
        raw, "SELECT PARTAR.NUM, PARTAR.NUMJTX, PARTAR.NUMCPT, TAXE.NTAXE, PARTAR.DATE, TAXE.TERMINE, CPT.CLASSE, "
             "CPT.NCPT, CPT.LIB, PARTAR.REF, PARTAR.AFFAIRE, TAXE.NUM, TAXE.TOTAL, PARTAR.TOTAL, PARTAR.DTACCEPT, "
             "PARTAR.DTREGLE1, PARTAR.DTREGLE2 FROM (PARTAR INNER JOIN CPT ON PARTAR.NUMCPT=CPT.NUM) "
             "LEFT JOIN TAXE ON PARTAR.NUMJTX=TAXE.NUM WHERE (PARTAR.NUMJTX=0 OR (PARTAR.NUMJTX<>0 AND PARTAR.TOTAL<>0)) "
             "ORDER BY PARTAR.DATE DESC,PARTAR.DTACCEPT DESC,PARTAR.DTREGLE1 DESC,PARTAR.DTREGLE2 DESC");
    for (auto _ : state)
        benchmark::DoNotOptimize(kvbbench::ReadRaw(statement));
    sqlite3_finalize(statement);
    sqlite3_close(raw);
}

BENCHMARK(BM_List_Layer)->Unit(benchmark::kMillisecond)->Repetitions(3);
BENCHMARK(BM_List_Raw)->Unit(benchmark::kMillisecond)->Repetitions(3);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    return kvbbench::RunComparisons(argc, argv, {{"ListToReceive", "BM_List_Layer", "BM_List_Raw"}});
}
