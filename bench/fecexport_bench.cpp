// The fiscal entries file of a year of 1,000,000 entry lines (20,000 client accounts on their
// collective, 500 general accounts, ten journals), beside raw SQLite reading the same rows and
// writing the same two text lines a row.
#include "bench/benchaccounts.h"
#include "bench/benchrunner.h"
#include "bench/rawsqlite.h"
#include "core/records/maindb.h"
#include "core/records/prefs.h"
#include "platform/db/database.h"
#include "tasks/exports/fecexport.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <sqlite3.h>

namespace db = platform::db;

namespace {

constexpr int kLines = 1000000;
constexpr int kClients = 20000;
constexpr int kGenerals = 500;
constexpr int kJournals = 10;

QTemporaryDir& Folder()
{
    static QTemporaryDir folder;
    return folder;
}

const QString& YearPath()
{
    static const QString path = [] {
        const QString file = Folder().filePath("YEAR.MDB");
        kvbbench::CreateBenchYear(file, {{2, "31/12/2026"}, {18, "123 456 789"}});
        sqlite3* raw = kvbbench::OpenRaw(file);
        sqlite3_exec(raw, "BEGIN", nullptr, nullptr, nullptr);
        sqlite3_stmt* account = nullptr;
        sqlite3_prepare_v2(raw, "INSERT INTO CPT (NUM, CLASSE, NCPT, LIB, TYPE, JL, DEBIT, CREDIT) VALUES (?, ?, ?, ?, ?, ?, 0, 0)", -1,
                           &account, nullptr);
        int num = 0;
        const auto add = [&](const QByteArray& classe, const QByteArray& ncpt, const QByteArray& lib, int type, const QByteArray& jl) {
            sqlite3_bind_int(account, 1, ++num);
            sqlite3_bind_text(account, 2, classe.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(account, 3, ncpt.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(account, 4, lib.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_int(account, 5, type);
            sqlite3_bind_text(account, 6, jl.constData(), -1, SQLITE_TRANSIENT);
            kvbbench::StepRaw(raw, account);
            return num;
        };
        for (int j = 1; j <= kJournals; ++j)
            add("", QByteArray::number(51200000 + j), "JOURNAL " + QByteArray::number(j), 2, QByteArray::number(j).rightJustified(2, '0'));
        add("", "41100000", "CLIENTS", 1, "");
        const int firstClient = num + 1;
        for (int c = 1; c <= kClients; ++c)
            add("4110", QByteArray::number(c).rightJustified(6, '0'), "CLIENT " + QByteArray::number(c), 0, "");
        const int firstGeneral = num + 1;
        for (int g = 1; g <= kGenerals; ++g)
            add("", QByteArray::number(60000000 + g * 100), "COMPTE GENERAL " + QByteArray::number(g), 0, "");
        sqlite3_finalize(account);
        sqlite3_stmt* line = nullptr;
        sqlite3_prepare_v2(raw,
                           "INSERT INTO ECR (AVANCE, NOECR, NUMCPT, NUMJRL, DATE, PIECE, LIBELLE, MT, DTPT1) "
                           "VALUES (0, ?, ?, ?, ?, ?, 'VERSEMENT DU CLIENT SUR SON COMPTE', ?, ?)",
                           -1, &line, nullptr);
        for (int i = 0; i < kLines; ++i) {
            const QByteArray date = QStringLiteral("2026-%1-%2").arg(1 + i * 12 / kLines, 2, 10, QLatin1Char('0')).arg(1 + i % 28, 2, 10, QLatin1Char('0')).toLatin1();
            sqlite3_bind_int(line, 1, i / 2 + 1);
            sqlite3_bind_int(line, 2, i % 4 == 0 ? firstGeneral + i % kGenerals : firstClient + i % kClients);
            sqlite3_bind_int(line, 3, 1 + i % kJournals);
            sqlite3_bind_text(line, 4, date.constData(), -1, SQLITE_TRANSIENT);
            const QByteArray piece = i % 5 == 0 ? QByteArray() : "R" + QByteArray::number(i).rightJustified(7, '0');
            sqlite3_bind_text(line, 5, piece.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_double(line, 6, (i % 2 == 0 ? -1 : 1) * (10 + (i % 9973) * 0.37));
            if (i % 3 == 0)
                sqlite3_bind_text(line, 7, date.constData(), -1, SQLITE_TRANSIENT);
            else
                sqlite3_bind_null(line, 7);
            kvbbench::StepRaw(raw, line);
        }
        sqlite3_finalize(line);
        sqlite3_exec(raw, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(raw);
        return file;
    }();
    return path;
}

void BM_Fec_Ours(benchmark::State& state)
{
    (void)YearPath();
    const QString out = Folder().filePath("ours");
    QDir().mkpath(out);
    for (auto _ : state) {
        // Opening the year is the program's, not the export's: left out of the time.
        state.PauseTiming();
        db::Database year = db::Database::Open(YearPath());
        kvb::InstallMainDb(year);
        state.ResumeTiming();
        const kvb::FecExportResult result = kvb::WriteFecFile(QDate(2026, 12, 31), out, {});
        if (result.kind != kvb::FecExportResult::Kind::Written)
            state.SkipWithError("not written");
        state.PauseTiming();
        kvb::ForgetMainDb();
        year.Close();
        state.ResumeTiming();
    }
}

const char* Text(sqlite3_stmt* statement, int column)
{
    const unsigned char* text = sqlite3_column_text(statement, column);
    return text ? reinterpret_cast<const char*>(text) : "";
}

void BM_Fec_Raw(benchmark::State& state)
{
    (void)YearPath();
    const QByteArray out = Folder().filePath("raw.txt").toLocal8Bit();
    for (auto _ : state) {
        sqlite3* raw = kvbbench::OpenRaw(YearPath());
        sqlite3_stmt* rows = nullptr;
        sqlite3_prepare_v2(raw,
                           "SELECT ECR.NOECR, ECR.NUMJRL, ECR.DATE, ECR.PIECE, ECR.LIBELLE, ECR.MT, ECR.DTPT1, CPT.NCPT, CPT.LIB, "
                           "CPT.CLASSE FROM ECR, CPT WHERE ECR.NOECR>0 AND CPT.NUM=ECR.NUMCPT AND (ECR.AVANCE=0 OR ECR.AVANCE IS NULL) "
                           "AND ECR.NOECR<800000 AND ECR.DATE<='2026-12-31' ORDER BY ECR.DATE, ECR.NUM",
                           -1, &rows, nullptr);
        FILE* file = std::fopen(out.constData(), "wb");
        while (sqlite3_step(rows) == SQLITE_ROW) {
            const double mt = sqlite3_column_double(rows, 5);
            const double amount = mt < 0 ? -mt : mt;
            for (int side = 0; side < 2; ++side) {
                std::fprintf(file, "JL%02d\tJOURNAL\t%s\t%s\t%s\t%s\t\t%s\t%s\t%s\t%s\t%.2f\t%.2f\t\t%s\t%s\t\t\r\n", sqlite3_column_int(rows, 1),
                             Text(rows, 0), Text(rows, 2), Text(rows, 7), Text(rows, 8), Text(rows, 9), Text(rows, 3), Text(rows, 2),
                             Text(rows, 4), (mt < 0) == (side == 0) ? amount : 0.0, (mt < 0) == (side == 0) ? 0.0 : amount, Text(rows, 6),
                             Text(rows, 2));
            }
        }
        std::fclose(file);
        sqlite3_finalize(rows);
        sqlite3_close(raw);
    }
}

BENCHMARK(BM_Fec_Ours)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(2);
BENCHMARK(BM_Fec_Raw)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(2);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    return kvbbench::RunComparisons(argc, argv, {{"FEC of 1,000,000 entry lines", "BM_Fec_Ours", "BM_Fec_Raw"}});
}
