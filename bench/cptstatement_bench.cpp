// The account statement of a client account of 12,978 posted lines, printed as the edition into a
// job (the dry run and the print, every line measured and wrapped), beside raw SQLite reading the
// same lines in the same order with a prepared statement, and beside that same read writing the
// line's text records once into a job, 60 lines a page; and the edition played to a PDF file,
// beside the same read drawing those texts with QPainter alone into a PDF.
#include "bench/benchaccounts.h"
#include "bench/benchrunner.h"
#include "bench/plainpdf.h"
#include "bench/rawsqlite.h"
#include "core/records/year/maindb.h"
#include "core/records/prefs/prefs.h"
#include "core/settings/amountsettings.h"
#include "platform/db/files/database.h"
#include "platform/os/paths/programfolders.h"
#include "print/job/printjob.h"
#include "print/job/printjobstate.h"
#include "print/job/format/printjobwriters.h"
#include "print/output/pdfoutput.h"
#include "print/layout/reportheaderentryno.h"
#include "reports/statement/cptstatement.h"
#include "schema/catalogue/newdatabase.h"

#include <QApplication>
#include <QDir>
#include <QPainter>
#include <benchmark/benchmark.h>
#include <cmath>
#include <cstdio>
#include <sqlite3.h>

namespace db = platform::db;

namespace {

constexpr int kAccountLines = 12978;

int& Client()
{
    static int num = 0;
    return num;
}

// The year: a journal, the client and its lines over the months, written straight into ECR.
const QString& YearPath()
{
    static const QString path = [] {
        const QString file = kvbbench::BenchFolder().filePath("YEAR.MDB");
        db::Database year = kvb::CreateAccountingYearDb(file);
        kvb::InstallMainDb(year);
        kvb::WritePref(kvb::Pref::DateComptable, QStringLiteral("31/12/2026"));
        kvbbench::AddAccount(year, "", "51210000", 2, "12");
        Client() = kvbbench::AddAccount(year, "4110", "000001", 0, "");
        kvb::ForgetMainDb();
        year.Close();

        sqlite3* raw = kvbbench::OpenRaw(file);
        sqlite3_exec(raw, "BEGIN", nullptr, nullptr, nullptr);
        sqlite3_stmt* insert = kvbbench::PrepareRaw(
            raw, "INSERT INTO ECR (AVANCE, NOECR, NUMCPT, NUMJRL, DATE, PIECE, CODELF, NUMLF, LIBELLE, MT, DEV) "
                 "VALUES (0, ?, ?, 12, ?, 'P1', '', 0, 'VERSEMENT DU CLIENT', ?, 0)");
        for (int i = 0; i < kAccountLines; ++i) {
            const QByteArray date = QStringLiteral("2026-%1-10").arg(1 + i * 12 / kAccountLines, 2, 10, QLatin1Char('0')).toLatin1();
            sqlite3_bind_int(insert, 1, i + 2);
            sqlite3_bind_int(insert, 2, Client());
            sqlite3_bind_text(insert, 3, date.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_double(insert, 4, i % 3 == 0 ? -25.0 : 40.0);
            if (sqlite3_step(insert) != SQLITE_DONE)
                qFatal("%s", sqlite3_errmsg(raw));
            sqlite3_reset(insert);
        }
        sqlite3_finalize(insert);
        sqlite3_exec(raw, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(raw);
        return file;
    }();
    return path;
}

// The client's lines in the statement's order, the statement prepared and bound.
sqlite3_stmt* SelectLines(sqlite3* raw)
{
    sqlite3_stmt* select = kvbbench::PrepareRaw(raw, "SELECT ECR.NUM, NOECR, DATE, PIECE, LIBELLE, MT, CPT.NCPT FROM ECR INNER JOIN CPT ON "
                                                     "ECR.NUMCPT=CPT.NUM WHERE (AVANCE=0 OR AVANCE IS NULL OR NOECR>800000) AND NUMCPT=? "
                                                     "ORDER BY NOECR, DATE, ECR.NUM");
    sqlite3_bind_int(select, 1, Client());
    return select;
}

void BM_Statement_Edition(benchmark::State& state)
{
    db::Database year = db::Database::Open(YearPath());
    kvb::InstallMainDb(year);
    for (auto _ : state) {
        kvb::OpenPrintJob(QStringLiteral("Banc"));
        kvb::ClosePrintJob();
        kvb::PrintCptStatement(Client(), 0, QString(), false, QString(), QString(), false, false, 0, false);
        kvb::ClosePrintJob();
    }
    kvb::ForgetMainDb();
    year.Close();
}

// The same edition played to a vector PDF, as the office prints it to a file.
void BM_Statement_Pdf(benchmark::State& state)
{
    db::Database year = db::Database::Open(YearPath());
    kvb::InstallMainDb(year);
    const QString pdf = kvbbench::BenchFolder().filePath(QStringLiteral("statement.pdf"));
    for (auto _ : state) {
        kvb::OpenPrintJob(QStringLiteral("Banc"));
        kvb::ClosePrintJob();
        kvb::PrintCptStatement(Client(), 0, QString(), false, QString(), QString(), false, false, 0, false);
        kvb::ClosePrintJob();
        kvb::WritePrintJobPdf(pdf, true, 0, 0);
    }
    kvb::ForgetMainDb();
    year.Close();
}

void BM_Statement_RawQuery(benchmark::State& state)
{
    (void)YearPath();
    sqlite3* raw = kvbbench::OpenRaw(YearPath());
    for (auto _ : state) {
        sqlite3_stmt* select = SelectLines(raw);
        double balance = 0;
        while (sqlite3_step(select) == SQLITE_ROW)
            balance += sqlite3_column_double(select, 5);
        sqlite3_finalize(select);
        benchmark::DoNotOptimize(balance);
    }
    sqlite3_close(raw);
}

// The client's lines read raw, 60 to a page: newPage before each page's first line, then each
// line's six texts (entry, date, piece, label, amount, balance) handed to text.
template <typename NewPage, typename Text>
void ReadStatementRaw(sqlite3* raw, NewPage newPage, Text text)
{
    sqlite3_stmt* select = SelectLines(raw);
    double balance = 0;
    int line = 60;
    while (sqlite3_step(select) == SQLITE_ROW) {
        if (line == 60) {
            newPage();
            line = 0;
        }
        const int top = 96 + 14 * line++;
        const double mt = sqlite3_column_double(select, 5);
        balance += mt;
        text(10, 47, top, QString::number(sqlite3_column_int(select, 1) + 1000000).right(6));
        text(50, 105, top, QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(select, 2))));
        text(176, 231, top, QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(select, 3))));
        text(234, 472, top, QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(select, 4))));
        text(mt < 0 ? 475 : 563, mt < 0 ? 560 : 648, top, QString::number(std::abs(mt), 'f', 2));
        text(651, 736, top, QString::number(balance, 'f', 2));
    }
    sqlite3_finalize(select);
}

// The same read, each line's six texts written once into a job.
void BM_Statement_RawReadWrite(benchmark::State& state)
{
    sqlite3* raw = kvbbench::OpenRaw(YearPath());
    for (auto _ : state) {
        kvb::OpenPrintJob(QStringLiteral("Banc"));
        ReadStatementRaw(
            raw,
            [] {
                if (kvb::PrintJobEngine().PageCounter > 0)
                    kvb::EndPrintPage();
                kvb::NewPrintPage();
            },
            [](int left, int right, int top, const QString& value) {
                kvb::PrintJobText({left, top, right, top + 14}, value, kvb::PrintJobAlign::Left);
            });
        kvb::EndPrintPage();
        kvb::ClosePrintJob();
    }
    sqlite3_close(raw);
}

// The same read, each line's six texts drawn with QPainter alone into a vector PDF, at the
// engine's resolution, scale, margins and font.
void BM_Statement_RawPdf(benchmark::State& state)
{
    sqlite3* raw = kvbbench::OpenRaw(YearPath());
    const QString pdf = kvbbench::BenchFolder().filePath(QStringLiteral("rawstatement.pdf"));
    for (auto _ : state) {
        QPdfWriter writer(pdf);
        kvbbench::SetUpPlainPdf(writer);
        QPainter painter(&writer);
        QFont font(QStringLiteral("Arial"));
        font.setPointSize(8);
        painter.setFont(font);
        bool first = true;
        ReadStatementRaw(
            raw,
            [&] {
                if (!first)
                    writer.newPage();
                first = false;
            },
            [&](int left, int right, int top, const QString& value) {
                painter.drawText(kvbbench::PlainPdfRect(left, top, right, top + 14),
                                 Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, value);
            });
        painter.end();
    }
    sqlite3_close(raw);
}

BENCHMARK(BM_Statement_Edition)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);
BENCHMARK(BM_Statement_Pdf)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);
BENCHMARK(BM_Statement_RawQuery)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);
BENCHMARK(BM_Statement_RawReadWrite)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);
BENCHMARK(BM_Statement_RawPdf)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    kvb::SetAmountFormat(QStringLiteral("##,###,###,##0.00"));
    QDir().mkpath(kvbbench::BenchFolder().filePath("work"));
    platform::ProgramFolders::setWork(kvbbench::BenchFolder().filePath("work"));
    kvb::InitPrintJobPaths();
    kvb::InstallReportLastEntryNo([](const QString&, db::Database) { return qint32(1); });
    return kvbbench::RunComparisons(argc, argv, {{"edition of a 12,978-line account, raw read", "BM_Statement_Edition", "BM_Statement_RawQuery"},
                                      {"edition of a 12,978-line account, raw read and write", "BM_Statement_Edition",
                                       "BM_Statement_RawReadWrite"},
                                      {"the same to PDF, raw read", "BM_Statement_Pdf", "BM_Statement_RawQuery"},
                                      {"the same to PDF, raw read drawn by QPainter", "BM_Statement_Pdf",
                                       "BM_Statement_RawPdf"}},
                                     kvbbench::MedianReporter::Clock::Wall, "print");
}
