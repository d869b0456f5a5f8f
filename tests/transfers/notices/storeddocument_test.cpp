/*
 * Prints through the real entry points (a single document, the batches, the entry line popup and
 * the daily closing) and checks what is stored afterwards. Two things are compared: jobPages(),
 * the job just printed, and kept(), the copy stored for a row. The dialogs are modal, so their
 * answers are queued before the call that opens them. What one print keeps decides what the next
 * one asks and replays, so the steps inside a test cannot be reordered.
 */
#include "transfers/notices/batchprints.h"
#include "transfers/notices/linedocuments.h"
#include "transfers/notices/storeddocument.h"

#include "accounts/entries/ecrdocument.h"

#include "core/records/prefs/prefs.h"
#include "core/users/currentuser.h"
#include "print/output/printoutputrequests.h"
#include "print/ui/preview/preview.h"
#include "print/ui/dialog/printdialogwindow.h"

#include <QPushButton>
#include "tests/support/whenshownmodal.h"
#include "tests/transfers/noticejobfixture.h"

namespace {

using kvb::TransferDocKind;
using kvbtest::JobPage;

// The print dialog's answers: the job saved as a PDF (the output done), shown in the preview then
// closed (nothing output), or the dialog cancelled.
enum class Output { Pdf, Preview, Cancel };

// Adds to the notice fixture the queued answers to the print dialog and a way to read stored
// copies as pages.
class StoredDocumentTest : public kvbtest::NoticeJobTest {
protected:
    // Must be called before the print it answers: the print call does not return while the dialog
    // is open, so nothing could be answered afterwards.
    void answer(Output output)
    {
        // The number rises with each answer, whatever its kind. In a test whose first answer is a
        // preview, the first PDF is therefore out/2.pdf.
        kvb::OutputRequests().PdfTargetName = path(QStringLiteral("out/%1.pdf").arg(++outputs));
        QDir().mkpath(path("out"));
        kvbtest::WhenShownModal<kvb::PrInit>([output](kvb::PrInit& dialog) {
            // The index picks the dialog's button: 4 saves a PDF, 1 opens the preview, 2 cancels.
            dialog.Command1_Click(output == Output::Pdf ? 4 : output == Output::Preview ? 1 : 2);
        });
        // A preview opens a second modal window, which needs its own answer; without this click
        // the print call would wait there.
        if (output == Output::Preview)
            kvbtest::WhenShownModal<kvb::PrPreview>([](kvb::PrPreview& preview) { preview.Command1[5].click(); });
    }

    // Returns what the print call returns: true after a PDF or a closed preview, false when the
    // dialog is cancelled.
    bool printNotice(qint32 num, Output output, bool regenerate = false)
    {
        answer(output);
        return kvb::PrintTransferDocument(TransferDocKind::Notice, {"VRTVALID", num}, "Virement CDCNet-EDI", regenerate);
    }

    // Decodes the stored bytes with the reader used for jobs, so a copy can be checked like a
    // printed page. The list is empty when nothing is stored. Copies are looked up by table, NUM
    // and kind, so those of pending requests need "VIREMENTS".
    QList<JobPage> kept(qint32 num, TransferDocKind kind = TransferDocKind::Notice, const QString& table = "VRTVALID")
    {
        return kvbtest::ReadJobBytes(path("work"), kvb::ReadStoredDocument({table, num}, kind));
    }

    // Back at 0 for each test, as GoogleTest builds a new fixture object every time.
    int outputs = 0;
};

// A preview keeps nothing; the first paper print keeps the copy marked "duplicata"; the next
// print replays it; the regenerate mode builds it again and replaces it; a cancelled dialog does
// nothing.
TEST_F(StoredDocumentTest, KeptOnPaperReplayedAfterwards)
{
    const qint32 num = archived(1);
    EXPECT_TRUE(printNotice(num, Output::Preview));
    EXPECT_TRUE(kept(num).isEmpty()) << "a preview keeps nothing";

    EXPECT_TRUE(printNotice(num, Output::Pdf));
    ASSERT_TRUE(QFile::exists(path("out/2.pdf")));
    // The stored copy and the job just printed have the same content but not the same mark: the
    // copy already says "duplicata", ready for the next print, while the paper is the original.
    QList<JobPage> copy = kept(num);
    ASSERT_EQ(copy.size(), 1);
    EXPECT_TRUE(copy[0].duplicata);
    EXPECT_TRUE(copy[0].has("REF-CDC-77"));
    EXPECT_FALSE(jobPages()[0].duplicata) << "the first print is the original";

    // Changes the notice behind the copy's back, so that the reference tells where a page comes
    // from: 77 is the kept copy, 88 a new reading of the row.
    db.Execute("UPDATE VRTVALID SET AOTXT=? WHERE NUM=?", {kvbtest::NoticeText().replace("REF-CDC-77", "REF-CDC-88"), num});
    EXPECT_TRUE(printNotice(num, Output::Pdf));
    const QList<JobPage> replayed = jobPages();
    ASSERT_EQ(replayed.size(), 1);
    EXPECT_TRUE(replayed[0].duplicata && replayed[0].has("REF-CDC-77")) << "the kept copy, not the notice read again";

    // Only a preview, yet the copy is replaced: in regenerate mode the new document is stored
    // without waiting for a paper print, unlike the first preview of this test.
    EXPECT_TRUE(printNotice(num, Output::Preview, true));
    copy = kept(num);
    ASSERT_EQ(copy.size(), 1);
    EXPECT_TRUE(copy[0].has("REF-CDC-88")) << "the regenerate mode replaces the kept copy";

    answer(Output::Cancel);
    EXPECT_FALSE(kvb::PrintTransferDocument(TransferDocKind::Notice, {"VRTVALID", num}, "Virement CDCNet-EDI", true));
    EXPECT_TRUE(kept(num)[0].has("REF-CDC-88")) << "cancelled: nothing changes";
}

// The batch of preparatory documents: the question by what was printed before, the kept copies
// first, then the new documents, which are kept once printed.
TEST_F(StoredDocumentTest, PreparatoryDocumentsInABatch)
{
    // The current user is shared by the whole program; the profile is set back to 1 at the end of
    // the test. With profile 5 the payroll request below stays out of the batch.
    kvb::CurrentUser().PROFIL = 5;
    EXPECT_FALSE(kvb::PrintVrtPreparatoires()) << "nothing waits";
    // Two of the four requests must not come out: the one whose file name marks it as payroll, and
    // the migration, of type 1.
    const qint32 first = addTransfer(kvbtest::TransferRow{.noEcr = 800001, .noEdi = 1, .benef = "PREMIER"});
    const qint32 second = addTransfer(kvbtest::TransferRow{.noEcr = 800002, .noEdi = 2, .benef = "SECOND"});
    addTransfer(kvbtest::TransferRow{.noEcr = 800003, .noEdi = 3, .nomao = "SALAIRE_MARS_DDV.XML", .benef = "PAYE"});
    addTransfer(kvbtest::TransferRow{.noEcr = 800004, .noEdi = 4, .typeKvb = 1, .benef = "MIGRATION"});

    // After a preview nothing counts as printed, so the next run again finds both documents new
    // and asks no question.
    answer(Output::Preview);
    EXPECT_TRUE(kvb::PrintVrtPreparatoires());
    EXPECT_TRUE(kept(first, TransferDocKind::Preparatory, "VIREMENTS").isEmpty()) << "nothing printed, nothing kept";

    answer(Output::Pdf);
    EXPECT_TRUE(kvb::PrintVrtPreparatoires());
    QList<JobPage> pages = jobPages();
    ASSERT_EQ(pages.size(), 2) << "a clerk does not see the payroll, a migration has no document";
    EXPECT_TRUE(pages[0].has(" PREMIER") && pages[1].has(" SECOND"));
    // The second document is checked, which shows that a batch stores a copy for each transfer and
    // not only for its first one.
    EXPECT_TRUE(kept(second, TransferDocKind::Preparatory, "VIREMENTS")[0].duplicata);

    // A third request: "Non" prints it alone, "Oui" the copies first.
    const qint32 third = addTransfer(kvbtest::TransferRow{.noEcr = 800005, .noEdi = 5, .benef = "TROISIEME"});
    dialogs.AnswerMsgBox(platform::ui::vbNo, "Certains documents préparatoires ont déjà été imprimés.");
    // Previewed only, so the third request stays unprinted and the next run meets the same
    // "Certains" question.
    answer(Output::Preview);
    EXPECT_TRUE(kvb::PrintVrtPreparatoires());
    pages = jobPages();
    ASSERT_EQ(pages.size(), 1);
    EXPECT_TRUE(pages[0].has(" TROISIEME"));
    EXPECT_TRUE(kept(third, TransferDocKind::Preparatory, "VIREMENTS").isEmpty());

    dialogs.AnswerMsgBox(platform::ui::vbYes, "Certains documents préparatoires ont déjà été imprimés.");
    answer(Output::Pdf);
    EXPECT_TRUE(kvb::PrintVrtPreparatoires());
    pages = jobPages();
    // Two kept copies and one new document. The copies carry the mark and come first, the new one
    // comes last without it.
    ASSERT_EQ(pages.size(), 3);
    EXPECT_TRUE(pages[0].duplicata && pages[1].duplicata && !pages[2].duplicata) << "the copies before the new document";
    EXPECT_TRUE(pages[2].has(" TROISIEME"));

    // All printed: the copies only when asked.
    dialogs.AnswerMsgBox(platform::ui::vbNo, "Les documents préparatoires ont déjà été imprimés.");
    // No print dialog answer is queued here: after "Non" there is nothing left to print, and the
    // call still returns true.
    EXPECT_TRUE(kvb::PrintVrtPreparatoires());
    kvb::CurrentUser().PROFIL = 1;
}

TEST_F(StoredDocumentTest, NoticesOfTheAccountingDay)
{
    // Sets the accounting day to 16 March 2026, the day the batch compares the notices with.
    kvb::WritePref(kvb::Pref::DateComptable, "16/03/2026");
    db.Execute("UPDATE VRTVALID SET DATECREA=DTCREA");
    const qint32 today = archived(1, 1, kvbtest::NoticeText(), 7);
    const qint32 yesterday = archived(1, 1, kvbtest::NoticeText(), 8);
    db.Execute("UPDATE VRTVALID SET DATECREA=DTCREA");
    // The two rows differ in this date: it moves one notice to the day before the accounting day.
    // DATE is a reserved word in Access SQL, hence the brackets.
    db.Execute("UPDATE VRTVALID SET [DATE]=? WHERE NUM=?", {QDate(2026, 3, 15), yesterday});
    answer(Output::Pdf);
    EXPECT_TRUE(kvb::PrintAvisOpereListe());
    const QList<JobPage> pages = jobPages();
    ASSERT_EQ(pages.size(), 1) << "yesterday's notice is not printed today";
    EXPECT_TRUE(pages[0].has("VIREMENT CDCNet-EDI N°7 DU 12/03/2026"));
    EXPECT_FALSE(kept(today).isEmpty());
    EXPECT_TRUE(kept(yesterday).isEmpty());
}

// The popup of posted entry lines: a line numbered "E" and a number prints the transfer's notice,
// a held line numbered "E" alone its preparatory document; each kept once printed.
TEST_F(StoredDocumentTest, TheEntryLinePopupPrintsTheTransfersDocuments)
{
    // Fills the shared table of producers, which the calls through Of() below depend on. It is
    // emptied again at the end so that the next tests do not inherit it.
    kvb::InstallTransferDocumentProducers();
    const qint32 notice = archived(1);
    const qint32 pending = addTransfer(kvbtest::TransferRow{.noEcr = 800001, .noEdi = 1, .benef = "PREMIER"});
    // The voucher makes the link: "E0000007" carries the transfer's number 7 on seven digits,
    // while the bare "E" has no number, so only the entry number 800001 can lead to the pending
    // request.
    for (const auto& [noEcr, voucher] : {std::pair{1207, "E0000007"}, std::pair{800001, "E"}})
        db.Execute("INSERT INTO ECR (NOECR, NUMJRL, NUMCPT, DATE, PIECE, LIBELLE, MT, AVANCE) VALUES (?, 12, ?, ?, ?, 'VIREMENT', -100, 0)",
                   {noEcr, client, QDate(2026, 3, 16), QString::fromLatin1(voucher)});
    // Finds the line by its voucher, which is enough because each voucher is inserted once, and
    // turns it into the document the popup would offer.
    const auto line = [this](const char* voucher) {
        return kvb::EcrDocOf(qint32(number(QStringLiteral("SELECT NUM FROM ECR WHERE PIECE='%1'").arg(QLatin1String(voucher)))));
    };
    const kvb::EcrDocument executed = line("E0000007");
    // The kind picks the producer on the next step, so a wrong one has to stop the test here.
    ASSERT_EQ(executed.kind, kvb::EcrDocKind::TransferNotice);
    answer(Output::Pdf);
    kvb::EcrDocumentProducers().Of(executed.kind)(executed);
    EXPECT_TRUE(jobPages()[0].has("AVIS D'OPÉRÉ"));
    EXPECT_FALSE(kept(notice).isEmpty());

    const kvb::EcrDocument held = line("E");
    ASSERT_EQ(held.kind, kvb::EcrDocKind::TransferPreparation);
    answer(Output::Pdf);
    kvb::EcrDocumentProducers().Of(held.kind)(held);
    EXPECT_TRUE(jobPages()[0].has(" PREMIER"));
    EXPECT_FALSE(kept(pending, TransferDocKind::Preparatory, "VIREMENTS").isEmpty());
    kvb::EcrDocumentProducers() = {};
}

} // namespace

namespace {

// The daily closing's notices: no question, no print dialog; the transfers whose entry is of the
// accounting day, a deleted one by its own date; the copies of kept notices only when parameter
// 252 asks for them; the new ones kept at once and told.
TEST_F(StoredDocumentTest, TheDailyClosingsNotices)
{
    kvb::WritePref(kvb::Pref::DateComptable, "16/03/2026");
    // Three archived transfers, numbered 7, 8 and 10. Only 7 and 10 get an entry line below, of 16
    // and 13 March. The deleted one has no entry at all, which is why its own date has to count.
    const qint32 executed = archived(1, 1, kvbtest::NoticeText(), 7);
    const qint32 deleted = archived(-1, 1, "MARTIN", 8);
    const qint32 older = archived(1, 1, kvbtest::NoticeText(), 10);
    db.Execute("UPDATE VRTVALID SET DATECREA=DTCREA");
    for (const auto& [noEcr, voucher, date] : {std::tuple{1207, "E0000007", QDate(2026, 3, 16)}, std::tuple{1210, "E0000010", QDate(2026, 3, 13)}})
        db.Execute("INSERT INTO ECR (NOECR, NUMJRL, NUMCPT, DATE, PIECE, LIBELLE, MT, AVANCE) VALUES (?, 12, ?, ?, ?, 'VIREMENT', -100, 0)",
                   {noEcr, client, date, QString::fromLatin1(voucher)});

    kvb::WritePref(kvb::Pref(252), "0");
    // No answer is queued before this call: the closing has to run without any dialog.
    const kvb::ClosingNotices notices = kvb::PrintAvisOpereListeForClosing();
    EXPECT_TRUE(notices.found);
    EXPECT_EQ(notices.printed, 2) << "the executed and the deleted transfers of the day";
    // The new notices are told by NUM, in the order of the transfers.
    EXPECT_EQ(notices.nums, (QStringList{QString::number(executed), QString::number(deleted)}));
    EXPECT_EQ(jobPages().size(), 2);
    EXPECT_FALSE(kept(executed).isEmpty());
    EXPECT_TRUE(kept(older).isEmpty()) << "an entry of another day";

    // Same data, parameter 252 now on: the copies stored by the first run are replayed. They count
    // in printed but not in nums, which names new notices only.
    kvb::WritePref(kvb::Pref(252), "1");
    const kvb::ClosingNotices again = kvb::PrintAvisOpereListeForClosing();
    EXPECT_EQ(again.printed, 2) << "the two kept copies";
    EXPECT_TRUE(again.nums.isEmpty());
    const QList<kvbtest::JobPage> copies = jobPages();
    ASSERT_EQ(copies.size(), 2);
    EXPECT_TRUE(copies[0].duplicata && copies[1].duplicata);
}

} // namespace
