// The CRPCEN control's figures over 2,000 fee postings in a year of 1,000,000 entry lines and
// 300,000 fee lines (half the postings disagreeing); beside raw SQLite reading the same three
// sets and comparing them.
#include "bench/benchlinesyear.h"
#include "bench/benchrunner.h"
#include "bench/rawsqlite.h"
#include "core/records/year/maindb.h"
#include "core/records/prefs/prefs.h"
#include "declarations/crpcen/crpcencontrol.h"
#include "platform/db/files/database.h"

#include <QApplication>
#include <QHash>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cmath>

namespace {

// The update in Year() marks every 500th line, so 1,000,000 lines give 1,000,000 / 500 = 2,000
// postings; the three counts below hold together only in these proportions.
constexpr int kYearLines = 1000000;
// The SQL texts repeat this count as a literal 2000 (the label update and the fee query), so a
// change here has to be made there too.
constexpr int kPostings = 2000;
// Spread evenly over the postings: 300,000 / 2,000 = 150 fee lines for each report number.
constexpr int kFeeLines = 300000;

const kvbbench::LinesYear& Year()
{
    // Built on the first call and kept for the run, so both cases read the same file. Each case
    // calls Year() ahead of its loop, which keeps the building out of the timings.
    static const kvbbench::LinesYear year = [] {
        const kvbbench::LinesYear made = kvbbench::MakeLinesYear(kYearLines, kYearLines / 50, 2000, false);
        platform::db::Database db = platform::db::Database::Open(made.path);
        // WritePref takes no database argument: the year has to be installed as the main database
        // before the parameters are written, and is forgotten again before it is closed.
        kvb::InstallMainDb(db);
        const int levy = kvbbench::AddAccount(db, "", "43700000", 0, "");
        kvb::WritePref(kvb::Pref(28), QString::number(kPostings));
        kvb::WritePref(kvb::Pref(29), QStringLiteral("43700000"));
        kvb::WritePref(kvb::Pref::RacinesSoumisesCrpcen, QStringLiteral("706"));
        // The rate of 4 % that the raw case applies as a literal; changing it here alone would
        // make the two sides count different rows.
        db.Execute("INSERT INTO VARTAXE (NOMVAR, VALVAR, VALDATE) VALUES ('CRP', '0.04', #01/01/2020#)");
        kvb::ForgetMainDb();
        db.Close();

        sqlite3* raw = kvbbench::OpenRaw(made.path);
        sqlite3_exec(raw, "BEGIN", nullptr, nullptr, nullptr);
        sqlite3_exec(raw,
                     "UPDATE ECR SET LIBELLE='REPORT N° ' || (NUM / 500) || ' DU 31/12/2024' WHERE NUM % 500 = 0 "
                     "AND NUM / 500 BETWEEN 1 AND 2000",
                     nullptr, nullptr, nullptr);
        // Each posting's levy right after its last line: 60,00 as due, 61,00 for the odd ones.
        const QByteArray levyLines =
            "INSERT INTO ECR (AVANCE, NOECR, NUMCPT, NUMJRL, DATE, PIECE, CODELF, NUMLF, LIBELLE, MT, REFSAISIE, CENTRALISE, "
            "CREDIT_CPT, DEBIT_CPT, DEV) SELECT 0, NOECR + 1, " + QByteArray::number(levy)
            + ", 70, DATE, '', '', 0, 'CRPCEN', CASE (NUM / 500) % 2 WHEN 0 THEN 60 ELSE 61 END, '', 0, 0, 0, 0 FROM ECR "
              "WHERE LIBELLE LIKE 'REPORT N° %'";
        // The 60,00 comes from the fee lines added below: 150 lines of 10 make a base of 1,500,
        // and 4 % of that is 60. The levy takes the entry number after its posting's (NOECR + 1),
        // which is where the raw case looks for it.
        sqlite3_exec(raw, levyLines.constData(), nullptr, nullptr, nullptr);
        sqlite3_stmt* note = kvbbench::PrepareRaw(raw, "INSERT INTO TAXE (NUM, NUMKVB, NTAXE) VALUES (?, ?, ?)");
        for (int i = 1; i <= kPostings; ++i) {
            sqlite3_bind_int(note, 1, i);
            sqlite3_bind_int(note, 2, made.shown);
            // The byte array is a temporary that dies with this statement, so SQLite must take its
            // own copy of the text.
            sqlite3_bind_text(note, 3, QByteArray::number(i).constData(), -1, SQLITE_TRANSIENT);
            kvbbench::StepRaw(raw, note);
        }
        sqlite3_finalize(note);
        // Account 70620190 begins with the root 706 given to RacinesSoumisesCrpcen above, and the
        // invoice number is filled in because the raw query drops fee lines without one.
        sqlite3_stmt* line = kvbbench::PrepareRaw(
            raw, "INSERT INTO LIGNES_TAXE (NUMJTX, NUMFAC, CPT, LIB, MT, NOREPORT) VALUES (?, 'F00001', '70620190', 'E', 10, ?)");
        for (int i = 0; i < kFeeLines; ++i) {
            // Runs through 1 to 2000 over and over: i = 0 and i = 2000 both give report 1. The
            // same number serves as NUMJTX, which joins the line to its TAXE row, and as NOREPORT.
            const int report = i % kPostings + 1;
            sqlite3_bind_int(line, 1, report);
            sqlite3_bind_int(line, 2, report);
            kvbbench::StepRaw(raw, line);
        }
        sqlite3_finalize(line);
        sqlite3_exec(raw, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(raw);
        return made;
    }();
    return year;
}

void BM_CrpcenControl_Layer(benchmark::State& state)
{
    platform::db::Database year = platform::db::Database::Open(Year().path);
    kvb::InstallMainDb(year);
    for (auto _ : state) {
        const QList<kvb::CrpcenControlRow> rows = kvb::CrpcenControlRows(year);
        // The 1,000 odd reports carry 61 against 60 due, the even ones agree; another count means
        // the two sides no longer do the same work.
        if (rows.size() != kPostings / 2)
            state.SkipWithError("unexpected rows");
        benchmark::DoNotOptimize(rows.size());
    }
    kvb::ForgetMainDb();
    year.Close();
}

void BM_CrpcenControl_Raw(benchmark::State& state)
{
    sqlite3* raw = kvbbench::OpenRaw(Year().path);
    sqlite3_stmt* reports = kvbbench::PrepareRaw(raw, "SELECT NOECR, LIBELLE FROM ECR WHERE LIBELLE LIKE 'REPORT N° %'");
    sqlite3_stmt* posted = kvbbench::PrepareRaw(
        raw, "SELECT ECR.NOECR, ECR.MT FROM ECR, CPT WHERE ECR.NUMCPT=CPT.NUM AND CPT.NCPT='43700000' AND CPT.CLASSE=''");
    sqlite3_stmt* fees = kvbbench::PrepareRaw(
        raw, "SELECT LIGNES_TAXE.NOREPORT, LIGNES_TAXE.CPT, LIGNES_TAXE.MT FROM CPT, TAXE, LIGNES_TAXE WHERE "
             "LIGNES_TAXE.NUMJTX=TAXE.NUM AND TAXE.NUMKVB=CPT.NUM AND LIGNES_TAXE.NUMFAC<>'' AND LIGNES_TAXE.NOREPORT BETWEEN 1 AND 2000");
    for (auto _ : state) {
        // Keeps the highest entry number seen for each report. An absent key reads as 0, so the
        // first posting found is taken as it is.
        QHash<int, int> last;
        while (sqlite3_step(reports) == SQLITE_ROW) {
            const QString label = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(reports, 1)));
            // Third word of the label: "REPORT N° 3 DU 31/12/2024" gives 3.
            const int report = label.section(u' ', 2, 2).toInt();
            last[report] = std::max(last.value(report), sqlite3_column_int(reports, 0));
        }
        // Rewinds the statement so that the next iteration reads the set again; the same holds for
        // the two others.
        sqlite3_reset(reports);
        QHash<int, double> levies;
        while (sqlite3_step(posted) == SQLITE_ROW)
            levies.insert(sqlite3_column_int(posted, 0), sqlite3_column_double(posted, 1));
        sqlite3_reset(posted);
        QHash<int, double> bases;
        while (sqlite3_step(fees) == SQLITE_ROW) {
            const QString account = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(fees, 1)));
            // The root is tested here and not in the SQL, so the query also returns fee lines of
            // other accounts.
            if (account.startsWith(QLatin1String("706")))
                bases[sqlite3_column_int(fees, 0)] += sqlite3_column_double(fees, 2);
        }
        sqlite3_reset(fees);
        int disagreeing = 0;
        // base * 4 / 100 is the 4 % levy rounded to the cent: 1,500 gives 60.00, which differs
        // from 61 by 1 and is counted. A report with no levy at the next entry number is left out;
        // one without fee lines has a base of 0.
        for (auto it = last.cbegin(); it != last.cend(); ++it)
            if (levies.contains(it.value() + 1) && std::fabs(std::round(bases.value(it.key()) * 4) / 100 - levies.value(it.value() + 1)) >= 0.01)
                ++disagreeing;
        if (disagreeing != kPostings / 2)
            state.SkipWithError("unexpected rows");
        benchmark::DoNotOptimize(disagreeing);
    }
    sqlite3_finalize(reports);
    sqlite3_finalize(posted);
    sqlite3_finalize(fees);
    sqlite3_close(raw);
}

// RunComparisons in main is given these functions by name as text, so a renamed case must be
// renamed there as well.
BENCHMARK(BM_CrpcenControl_Layer)->Unit(benchmark::kMillisecond)->Repetitions(3);
BENCHMARK(BM_CrpcenControl_Raw)->Unit(benchmark::kMillisecond)->Repetitions(3);

} // namespace

int main(int argc, char** argv)
{
    // Qt picks its platform plugin when the application object is built, so the variable has to be
    // set before; with "offscreen" no display is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    return kvbbench::RunComparisons(argc, argv,
                                    {{"CRPCEN control over 2,000 postings, 1,000,000 entry lines and 300,000 fee lines",
                                      "BM_CrpcenControl_Layer", "BM_CrpcenControl_Raw"}});
}
