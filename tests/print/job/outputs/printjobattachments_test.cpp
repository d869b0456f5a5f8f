/*
 * Checks what ClosePrintJob joins to a job when its print dialog asked for supporting documents.
 * The fixture opens a job, writes one page and sets AttachPending; each test then fills the Attach
 * fields of the shared engine state and closes the job. The printing routines are replaced by
 * lambdas that log their arguments and draw on the page, so the tests compare both the order of
 * calls and the page count in the finished file. The routines are global, so TearDown has to reset
 * them after each test.
 */
#include "print/job/printjob.h"
#include "print/job/outputs/printjobattachments.h"
#include "print/job/format/printjobwriters.h"
#include "platform/os/ini/inifile.h"
#include "platform/vb/variant/error.h"
#include "tests/core/maindbfixture.h"
#include "tests/print/printjobfixture.h"

// A namespace of its own: the test program is built in batches of files.
namespace printjobattachmentstest {

using namespace kvb;

// A job with one page of its own whose print dialog asked for attachments; the account document
// and the fee statements are drawn by stand-ins that write down how they were called and draw a
// line on the page they are given.
class PrintJobAttachmentsTest : public kvbtest::MainDbTest {
protected:
    void SetUp() override
    {
        MainDbTest::SetUp();
        kvbtest::StartPrintEngine(path(QStringLiteral("work")));
        db.Execute("CREATE TABLE TAXE (NUM COUNTER, TERMINE SHORT)");
        db.Execute("CREATE TABLE LIGNES_TAXE (NUM COUNTER, NUMJTX LONG, NUMFAC TEXT(10), DATEKVB DATETIME)");
        AllowZeroLength(db);
        PrintJobAttachments().PrintCptStatement = [this](qint32 cpt, bool archive, bool statement, double report) {
            calls.append(QStringLiteral("compte %1 archive=%2 releve=%3 report=%4").arg(cpt).arg(archive).arg(statement).arg(report));
            NewPrintPage();
            PrintJobLine(0, 0, 1, 1);
            EndPrintPage();
        };
        PrintJobAttachments().PrintDecompteTaxe = [this](qint32 fee, const FeeInvoiceSelector& invoice, bool definitive,
                                                         bool summary) {
            // The date is added only when the selector filters on it: F00012 on 4 March 2021 gives
            // "F00012 le 04/03/2021", while a selector without number or date leaves the brackets
            // empty.
            const QString selector =
                invoice.dates == FeeInvoiceSelector::Dates::On
                    ? invoice.number + QStringLiteral(" le ") + invoice.date.toString(QStringLiteral("dd/MM/yyyy"))
                    : invoice.number;
            calls.append(QStringLiteral("taxe %1 [%2] definitive=%3 resume=%4").arg(fee).arg(selector).arg(definitive).arg(summary));
            PrintJobLine(0, 0, 2, 2);
        };
        PrintJobAttachments().ShowProgressText = [this](const QString& text) { calls.append(text); };

        OpenPrintJob(QStringLiteral("Courrier"));
        NewPrintPage();
        PrintJobText({0, 0, 100, 16}, QStringLiteral("Madame,"), 0);
        EndPrintPage();
        PrintJobEngine().AttachPending = true;
    }

    void TearDown() override
    {
        // The lambdas capture this fixture, so they must be gone before it is destroyed.
        PrintJobAttachments() = PrintJobAttachmentRoutines{};
        kvbtest::StopPrintEngine();
        MainDbTest::TearDown();
    }

    // Returns the row count as the new NUM. That holds while the counter starts at 1 and no row is
    // deleted: the first note is 1, the second 2.
    int addFeeNote(int termine)
    {
        db.Execute("INSERT INTO TAXE (TERMINE) VALUES (?)", {termine});
        return Count(db, "TAXE");
    }

    void addInvoice(int fee, const char* number, const QDate& date)
    {
        db.Execute("INSERT INTO LIGNES_TAXE (NUMJTX, NUMFAC, DATEKVB) VALUES (?, ?, ?)", {fee, number, date});
    }

    // Progress texts and printing calls share one list, so their relative order is checked too.
    QStringList calls;
};

TEST_F(PrintJobAttachmentsTest, AccountStatementFollowsTheDocumentWithTheProgramIniOptions)
{
    // The options have to be in the ini file before the job is closed, since the attachments are
    // printed during the close.
    platform::WritePrivateProfileString("PARAM", "VISU_ARCHIVE", "1", kvb::ProgramIniPath());
    platform::WritePrivateProfileString("PARAM", "VISU_REPORT", "2", kvb::ProgramIniPath());
    PrintJobEngine().AttachCptNum = 412;
    // Kind 2 asks for the statement (releve=1); the next test uses kind 1, which gives the edition
    // (releve=0).
    PrintJobEngine().AttachCptKind = 2;

    ClosePrintJob();
    EXPECT_EQ(calls, QStringList({"Impression du relévé de compte...", "compte 412 archive=1 releve=1 report=2"}));
    EXPECT_EQ(ReadPrintJobFileHeader(PrintJobEngine().JobPath).PageCount, 2);
    EXPECT_FALSE(PrintJobEngine().AttachPending);
}

TEST_F(PrintJobAttachmentsTest, EditionWithoutArchiveByDefault)
{
    // No ini entry is written here, so archive and report both fall back to 0.
    PrintJobEngine().AttachCptNum = 7;
    PrintJobEngine().AttachCptKind = 1;
    ClosePrintJob();
    EXPECT_EQ(calls, QStringList({"Impression de l'édition de compte...", "compte 7 archive=0 releve=0 report=0"}));
}

TEST_F(PrintJobAttachmentsTest, FeeStatementsAndInvoicesPrintOncePerInvoice)
{
    // TERMINE becomes the definitive flag of the fee statement: 1 for this note, 0 for the second
    // one.
    const int first = addFeeNote(1);
    const int second = addFeeNote(0);
    // An invoice is identified by number and date together. F00012 of 4 March belongs to both
    // notes and prints once, under the note handled first; F00012 of 6 May is a separate invoice.
    // F00013AV and F00000 give no call.
    addInvoice(first, "F00012", QDate(2021, 3, 4));
    addInvoice(first, "F00013AV", QDate(2021, 3, 4));
    addInvoice(first, "F00000", QDate(2021, 3, 4));
    addInvoice(second, "F00012", QDate(2021, 3, 4));
    addInvoice(second, "F00012", QDate(2021, 5, 6));
    PrintJobEngineState& engine = PrintJobEngine();
    // Kind 2 prints the statements as summaries (resume=1); the invoices still come with resume=0
    // and definitive=1.
    engine.AttachFeeKind = 2;
    engine.AttachInvoiceCopies = true;
    // The order of this list is the printing order, so the second note comes first. 99 has no row
    // in TAXE and is passed over without an error.
    engine.AttachFeeNums = {second, 99, first};

    ClosePrintJob();
    const QStringList expected{
        "Impression du décompte résumé de taxe...",
        QStringLiteral("taxe %1 [] definitive=0 resume=1").arg(second),
        "Impression de la facture F00012 du 04/03/2021...",
        QStringLiteral("taxe %1 [F00012 le 04/03/2021] definitive=1 resume=0").arg(second),
        "Impression de la facture F00012 du 06/05/2021...",
        QStringLiteral("taxe %1 [F00012 le 06/05/2021] definitive=1 resume=0").arg(second),
        "Impression du décompte résumé de taxe...",
        QStringLiteral("taxe %1 [] definitive=1 resume=1").arg(first),
    };
    EXPECT_EQ(calls, expected);
    // The document's page, then one page per statement and per invoice.
    EXPECT_EQ(ReadPrintJobFileHeader(engine.JobPath).PageCount, 5);
}

TEST_F(PrintJobAttachmentsTest, AttachmentPagesAreStampedInArchiveCaptureMode)
{
    // Capture mode is switched on after SetUp has written page 1, so the stamp is looked for on
    // the attached page 2.
    ArchiveCapture().ArchiveCaptureMode = true;
    ArchiveCapture().CaptureStartTime = QDateTime(QDate(2021, 1, 2), QTime(3, 4, 5));
    PrintJobEngine().AttachFeeKind = 1;
    PrintJobEngine().AttachFeeNums = {addFeeNote(1)};

    ClosePrintJob();
    kvbtest::RecordingSink sink;
    PlayPrintJob(PrintJobEngine().JobPath, sink, 2, 2);
    // The stamp comes before the line because it is written when the page is opened, ahead of the
    // drawing routine.
    EXPECT_EQ(sink.calls, QStringList({"page 2", "font Arial 7 b0 i0 u0",
                                       "text 435,5,735,15 [Imprimé le 02/01/2021 - 03:04:05] 2",
                                       "line 0,0,2,2", "end 2"}));
}

TEST_F(PrintJobAttachmentsTest, NothingIsAppendedWithoutARequest)
{
    // The account fields are filled as for a real request, which shows that the flag alone holds
    // the attachment back.
    PrintJobEngine().AttachPending = false;
    PrintJobEngine().AttachCptNum = 412;
    PrintJobEngine().AttachCptKind = 2;
    ClosePrintJob();
    EXPECT_TRUE(calls.isEmpty());
    EXPECT_EQ(ReadPrintJobFileHeader(PrintJobEngine().JobPath).PageCount, 1);
}

TEST_F(PrintJobAttachmentsTest, MissingRoutineIsReportedNotSkipped)
{
    PrintJobAttachments().PrintCptStatement = nullptr;
    PrintJobEngine().AttachCptNum = 412;
    PrintJobEngine().AttachCptKind = 2;
    try {
        ClosePrintJob();
        // Reached only if the close returns normally, that is, if the missing routine went
        // unnoticed.
        FAIL() << "the account document was left out unseen";
    } catch (const platform::Error& error) {
        EXPECT_EQ(error.number(), platform::err::InvalidProcedureCall);
        EXPECT_TRUE(error.description().startsWith(QStringLiteral("Les justificatifs ne peuvent pas être joints")));
    }
    // The request is spent; closing again closes the job with its own page.
    ClosePrintJob();
    // The page written in SetUp survives the failed attachment, and nothing was added to it.
    EXPECT_EQ(ReadPrintJobFileHeader(PrintJobEngine().JobPath).PageCount, 1);
}

} // namespace printjobattachmentstest
