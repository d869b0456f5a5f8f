// The EDI history's search over 100,000 processed transfers (a beneficiary's part, the executed
// state, the window's lower date bound: the count then every row of the grid), and the notice of
// a transfer of 200 beneficiaries drawn into a print job, then played to a PDF; beside raw SQLite
// running the same queries, and for the PDF beside those reads followed by the notice's own
// texts, fonts, frames and lines drawn with plain QPainter into a PDF writer set up as the engine's.
#include "bench/benchaccounts.h"
#include "bench/benchlinesyear.h"
#include "bench/benchrunner.h"
#include "bench/plainjobdrawing.h"
#include "bench/rawsqlite.h"
#include "core/records/year/maindb.h"
#include "core/settings/amountsettings.h"
#include "platform/db/files/database.h"
#include "platform/db/jet/jetsql.h"
#include "platform/os/paths/programfolders.h"
#include "print/job/printjob.h"
#include "print/job/printjobstate.h"
#include "print/output/pdfoutput.h"
#include "print/render/printfonts.h"
#include "shell/startup/programservices.h"
#include "transfers/history/historysearch.h"
#include "transfers/notices/noticeprint.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

namespace {

// Compares the transfer history search, the drawing of a notice and its PDF with plain SQLite and
// QPainter doing like work. Year builds the one database they share on first use: 100,000 single
// transfers, then one transfer of 200 beneficiaries whose first row holds the notice text. The
// layer's benchmarks reach it through Opened, which installs it as the main database for their
// duration, while the raw ones open their own connection. The raw PDF case replays drawings that
// Drawings takes once from a job of the program, so that job is made outside the timed loop.
constexpr int kTransfers = 100000;
constexpr int kBeneficiaries = 200;
// Lies above the single transfers' numbers, 1 to 100,000, so it selects the 200 rows of the list
// alone. NoticeReads repeats it as literals, 999999 and E0999999, which must change with it.
constexpr int kListEdi = 999999;

QString NoticeText()
{
    QString text = QStringLiteral("[VIREMENT]\r\nUNIQUEID=77\r\nTXTLIB=PARTAGE SUCCESSION\r\n[AO]\r\nREFEDI=REF\r\nDTEDI=31/12/2024\r\n"
                                  "[MSG]\r\nLIBMSG=Virement execute\r\n[ORIGINE]\r\nCBQ=40031\r\nCGU=00001\r\nCPT=0000123456A\r\nCLERIB=12\r\n");
    // The first arg fills both places marked %1, the section number and the holder's name; the
    // second pads the account to 11 digits. For i = 7: [DEST7], CPT=00000000007, HERITIER 7.
    for (int i = 1; i <= kBeneficiaries; ++i)
        text += QStringLiteral("[DEST%1]\r\nCBQ=30002\r\nCGU=00550\r\nCPT=%2\r\nCLERIB=25\r\nMNTDEST=10,00\r\nTITULAIRE=HERITIER %1\r\n")
                    .arg(i)
                    .arg(i, 11, 10, QLatin1Char('0'));
    return text;
}

const kvbbench::LinesYear& Year()
{
    // A static, so the rows are inserted once however often the benchmarks and their repetitions
    // ask for the year. The writing connection is closed before the path is handed out.
    static const kvbbench::LinesYear year = [] {
        const kvbbench::LinesYear made = kvbbench::MakeLinesYear(1000, 10, 300, false);
        sqlite3* raw = kvbbench::OpenRaw(made.path);
        // One transaction for all 100,200 rows; without it SQLite would commit each insert by
        // itself.
        sqlite3_exec(raw, "BEGIN", nullptr, nullptr, nullptr);
        sqlite3_stmt* insert = kvbbench::PrepareRaw(
            raw, "INSERT INTO VRTVALID (NOEDI, NOECR, NUMCPT, NUMJL, MT, TOT, ETAT, ISUPPOSEOK, PIECE, INDICE, MULTI, BENEF, "
                 "DATE, DATECREA, DTCREA, CDBQ, CDGUI, COMPTE, CLE, FORMAT, LIB, AOTXT) "
                 "VALUES (?, ?, ?, 12, ?, ?, ?, 0, ?, ?, ?, ?, ?, ?, ?, '30002', '00550', '0000157841Z', '25', 0, 'VIREMENT', ?)");
        const QByteArray notice = NoticeText().toUtf8();
        const char* names[] = {"MARTIN", "DURAND", "DUPONT", "LEROY", "MOREAU", "SIMON", "LAURENT", "MICHEL"};
        for (int i = 0; i < kTransfers + kBeneficiaries; ++i) {
            const bool list = i >= kTransfers;
            // Beneficiaries count from 1: i = 100000 is INDICE 1, the head that the notice queries
            // look for, and i = 100199 is INDICE 200.
            const int indice = list ? i - kTransfers + 1 : 1;
            // 2024 has 366 days, so every date stays inside the year and the search's lower bound
            // of 1 January leaves none out.
            const QByteArray date = QDate(2024, 1, 1).addDays(i % 366).toString(Qt::ISODate).toLatin1();
            const QByteArray benef = QStringLiteral("%1 %2").arg(QLatin1String(names[i % 8])).arg(i).toLatin1();
            const QByteArray voucher = QStringLiteral("E%1").arg(list ? kListEdi : i + 1, 7, 10, QLatin1Char('0')).toLatin1();
            sqlite3_bind_int(insert, 1, list ? kListEdi : i + 1);
            // Single transfers share an entry number two by two, i = 0 and 1 both giving 1, up to
            // 50,000; the whole list sits on 99999, which none of them reaches.
            sqlite3_bind_int(insert, 2, list ? 99999 : i / 2 + 1);
            sqlite3_bind_int(insert, 3, made.shown + i % 299);
            sqlite3_bind_double(insert, 4, 10.0 + i % 1000);
            sqlite3_bind_double(insert, 5, list ? 10.0 * kBeneficiaries : 10.0 + i % 1000);
            // Among the single transfers, MARTIN comes where i % 8 is 0 and ETAT 1 where i % 3 is
            // 0, so both meet on every 24th row: 4,167 of them.
            sqlite3_bind_int(insert, 6, list ? 1 : 1 + i % 3);
            sqlite3_bind_text(insert, 7, voucher.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_int(insert, 8, indice);
            sqlite3_bind_int(insert, 9, list ? 1 : 0);
            sqlite3_bind_text(insert, 10, benef.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(insert, 11, date.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(insert, 12, date.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(insert, 13, date.constData(), -1, SQLITE_TRANSIENT);
            // Only the list's head row carries the notice. sqlite3_reset keeps earlier bindings,
            // so the other rows must bind NULL explicitly, or the 199 after the head would be
            // given the text too.
            if (list && indice == 1)
                sqlite3_bind_text(insert, 14, notice.constData(), -1, SQLITE_TRANSIENT);
            else
                sqlite3_bind_null(insert, 14);
            sqlite3_step(insert);
            sqlite3_reset(insert);
        }
        sqlite3_finalize(insert);
        sqlite3_exec(raw, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(raw);
        return made;
    }();
    return year;
}

// Holds the year open as the main database for one scope. The destructor forgets the main database
// before closing it, so the program is not left with a closed one installed.
struct Opened {
    Opened() : db(platform::db::Database::Open(Year().path)) { kvb::InstallMainDb(db); }
    ~Opened()
    {
        kvb::ForgetMainDb();
        db.Close();
    }
    platform::db::Database db;
};

// Both search benchmarks build their query from these criteria. PrepareSearch binds the name and
// the date again by hand, so a change here has to be made there as well.
kvb::HistoryCriteria SearchCriteria()
{
    kvb::HistoryCriteria criteria;
    criteria.state = 1;
    criteria.beneficiary = QStringLiteral("MARTIN");
    criteria.lowerBound = QDate(2024, 1, 1);
    return criteria;
}

// The layer's own statements, as it hands them to SQLite, with the same values bound.
sqlite3_stmt* PrepareSearch(sqlite3* raw, const QString& jet)
{
    // The layer's SQL is in Jet's dialect and has to be translated before SQLite can prepare it.
    // The two bindings below count on the beneficiary's pattern being the first parameter and the
    // lower bound the second, in the count and the grid alike.
    const QByteArray sql = platform::db::TranslateJetSql(jet).sql.toUtf8();
    sqlite3_stmt* statement = kvbbench::PrepareRaw(raw, sql.constData());
    sqlite3_bind_text(statement, 1, "*MARTIN*", -1, SQLITE_STATIC);
    sqlite3_bind_text(statement, 2, "2024-01-01", -1, SQLITE_STATIC);
    return statement;
}

void BM_HistorySearch_Layer(benchmark::State& state)
{
    Opened opened;
    for (auto _ : state) {
        // Building the query is part of the timed work here, whereas the raw benchmark builds and
        // prepares it once before its loop.
        const kvb::HistoryQuery query = kvb::BuildHistoryQuery(SearchCriteria());
        double sum = opened.db.OpenRecordset(query.countSql, 0, query.parameters).Value(0).number();
        // Four columns of every row are read and summed, so the time covers fetching the values as
        // well as walking the rows.
        for (platform::db::Recordset rs = opened.db.OpenRecordset(query.gridSql, 0, query.parameters); !rs.Eof(); rs.MoveNext())
            sum += rs.Value(QStringLiteral("MT")).number() + rs.Value(QStringLiteral("BENEF")).text().size() +
                   rs.Value(QStringLiteral("NOECR")).number() + rs.Value(QStringLiteral("DATE")).number();
        benchmark::DoNotOptimize(sum);
    }
}

void BM_HistorySearch_Raw(benchmark::State& state)
{
    sqlite3* raw = kvbbench::OpenRaw(Year().path);
    const kvb::HistoryQuery query = kvb::BuildHistoryQuery(SearchCriteria());
    sqlite3_stmt* count = PrepareSearch(raw, query.countSql);
    sqlite3_stmt* grid = PrepareSearch(raw, query.gridSql);
    for (auto _ : state)
        benchmark::DoNotOptimize(kvbbench::ReadRaw(count) + kvbbench::ReadRaw(grid));
    sqlite3_finalize(count);
    sqlite3_finalize(grid);
    sqlite3_close(raw);
}

void BM_ListNotice_Layer(benchmark::State& state)
{
    Opened opened;
    // PrintAvisOpere is given the NUM of the list's first row; it is looked up before the loop and
    // so stays out of the time.
    const qint32 head = qint32(
        opened.db.OpenRecordset(QStringLiteral("SELECT NUM FROM VRTVALID WHERE NOEDI=? AND INDICE=1"), 0, {kListEdi}).Value(0).number());
    for (auto _ : state) {
        kvb::OpenPrintJob(QStringLiteral("Avis d'opéré CDCNet-EDI"));
        qint16 pages = 0;
        kvb::PrintAvisOpere(kvb::TransferDocKind::Notice, QStringLiteral("VRTVALID"), head, pages);
        kvb::ClosePrintJob();
        benchmark::DoNotOptimize(pages);
    }
}

// The same reads: the head, the transfer's rows, each row's debited account and the journal's.
class NoticeReads {
public:
    // The four statements are prepared once here, so the benchmarks that call Read time the reads
    // and not the preparation.
    NoticeReads() : raw_(kvbbench::OpenRaw(Year().path))
    {
        head_ = kvbbench::PrepareRaw(raw_, "SELECT * FROM VRTVALID WHERE NOEDI=999999 AND INDICE=1");
        rows_ = kvbbench::PrepareRaw(raw_, "SELECT * FROM VRTVALID WHERE PIECE='E0999999' ORDER BY NUM");
        account_ = kvbbench::PrepareRaw(raw_, "SELECT * FROM CPT WHERE NUM=?");
        journal_ = kvbbench::PrepareRaw(raw_, "SELECT * FROM CPT WHERE JL='12'");
    }
    ~NoticeReads()
    {
        // Statements go first: sqlite3_close refuses to close a connection that still has
        // unfinalized ones.
        for (sqlite3_stmt* statement : {head_, rows_, account_, journal_})
            sqlite3_finalize(statement);
        sqlite3_close(raw_);
    }
    // A copy would finalize the same statements and close the same connection a second time.
    NoticeReads(const NoticeReads&) = delete;
    NoticeReads& operator=(const NoticeReads&) = delete;

    // Reads the head once, then the 200 rows with one account lookup after each, then the
    // journal's account once. The returned sum only gives the caller a value that depends on the
    // reads.
    double Read()
    {
        double sum = kvbbench::ReadRaw(head_);
        while (sqlite3_step(rows_) == SQLITE_ROW) {
            for (int column = 0; column < sqlite3_column_count(rows_); ++column)
                sum += sqlite3_column_bytes(rows_, column);
            sqlite3_bind_int(account_, 1, sqlite3_column_int(rows_, 0));
            sum += kvbbench::ReadRaw(account_);
        }
        // Puts the statement back at its first row for the next call to Read.
        sqlite3_reset(rows_);
        return sum + kvbbench::ReadRaw(journal_);
    }

private:
    sqlite3* raw_;
    sqlite3_stmt* head_ = nullptr;
    sqlite3_stmt* rows_ = nullptr;
    sqlite3_stmt* account_ = nullptr;
    sqlite3_stmt* journal_ = nullptr;
};

void BM_ListNotice_Raw(benchmark::State& state)
{
    NoticeReads reads;
    for (auto _ : state)
        benchmark::DoNotOptimize(reads.Read());
}

// The engine and the plain drawing pass different names, so neither writes over the other's PDF.
QString NoticePdf(const char* name)
{
    return kvbbench::BenchFolder().filePath(QString::fromLatin1(name));
}

// The notice written into a job and played to a PDF by the engine.
void BM_ListNoticePdf_Layer(benchmark::State& state)
{
    Opened opened;
    const qint32 head = qint32(
        opened.db.OpenRecordset(QStringLiteral("SELECT NUM FROM VRTVALID WHERE NOEDI=? AND INDICE=1"), 0, {kListEdi}).Value(0).number());
    for (auto _ : state) {
        kvb::OpenPrintJob(QStringLiteral("Avis d'opéré CDCNet-EDI"));
        qint16 pages = 0;
        kvb::PrintAvisOpere(kvb::TransferDocKind::Notice, QStringLiteral("VRTVALID"), head, pages);
        kvb::ClosePrintJob();
        kvb::WritePrintJobPdf(NoticePdf("notice.pdf"), true, 0, 0);
    }
}

// The notice's drawings, taken once from the program's own job.
const kvbbench::PlainJobDrawings& Drawings()
{
    // The year needs to be open only while the job is made: opened closes it when the lambda ends,
    // and the drawings kept here serve every later repetition. They are read once ClosePrintJob
    // has ended the job.
    static const kvbbench::PlainJobDrawings drawings = [] {
        Opened opened;
        const qint32 head = qint32(
            opened.db.OpenRecordset(QStringLiteral("SELECT NUM FROM VRTVALID WHERE NOEDI=? AND INDICE=1"), 0, {kListEdi}).Value(0).number());
        kvb::OpenPrintJob(QStringLiteral("Avis d'opéré CDCNet-EDI"));
        qint16 pages = 0;
        kvb::PrintAvisOpere(kvb::TransferDocKind::Notice, QStringLiteral("VRTVALID"), head, pages);
        kvb::ClosePrintJob();
        return kvbbench::ReadPlainJobDrawings();
    }();
    return drawings;
}

// The same reads, then the notice's drawings by plain QPainter into a PDF writer set up as the
// engine's.
void BM_ListNoticePdf_Raw(benchmark::State& state)
{
    NoticeReads reads;
    // Drawings() is evaluated before RunPlainJobPdf is entered, so making the program's job is not
    // timed; the reads are passed as a function to be run from inside.
    kvbbench::RunPlainJobPdf(state, Drawings(), NoticePdf("plainnotice.pdf"), [&reads] { return reads.Read(); });
}

BENCHMARK(BM_HistorySearch_Layer)->Unit(benchmark::kMillisecond)->Repetitions(3);
BENCHMARK(BM_HistorySearch_Raw)->Unit(benchmark::kMillisecond)->Repetitions(3);
BENCHMARK(BM_ListNotice_Layer)->Unit(benchmark::kMillisecond)->Repetitions(3);
BENCHMARK(BM_ListNotice_Raw)->Unit(benchmark::kMillisecond)->Repetitions(3);
BENCHMARK(BM_ListNoticePdf_Layer)->Unit(benchmark::kMillisecond)->Repetitions(3);
BENCHMARK(BM_ListNoticePdf_Raw)->Unit(benchmark::kMillisecond)->Repetitions(3);

} // namespace

int main(int argc, char** argv)
{
    // Qt picks its platform when QApplication is constructed, so this must come first; offscreen
    // lets it run without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    kvb::SetAmountFormat(QStringLiteral("##,###,###,##0.00"));
    kvb::InstallProgramServices();
    // The work folder is set and made before the print job paths are initialised and before any
    // benchmark opens a job.
    platform::ProgramFolders::setWork(kvbbench::BenchFolder().filePath(QStringLiteral("work")));
    QDir().mkpath(kvbbench::BenchFolder().filePath(QStringLiteral("work")));
    kvb::InitPrintJobPaths();
    kvb::InstallPrintFonts();
    // The names must match the functions registered with BENCHMARK, the layer's first and its raw
    // counterpart second.
    return kvbbench::RunComparisons(argc, argv,
                                    {{"history search, 100,000 transfers", "BM_HistorySearch_Layer", "BM_HistorySearch_Raw"},
                                     {"notice of 200 beneficiaries", "BM_ListNotice_Layer", "BM_ListNotice_Raw"},
                                     {"the notice played to a PDF, beside the reads drawn by QPainter", "BM_ListNoticePdf_Layer",
                                      "BM_ListNoticePdf_Raw"}});
}
