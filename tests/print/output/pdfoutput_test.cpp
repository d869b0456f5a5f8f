/*
 * Print jobs are turned into PDF files and then saved or mailed, and the results are read back to
 * check page counts, text and attachments. The same sample job of three pages goes through two
 * routes: one that keeps its text and one that makes pictures of the pages. The save and mail
 * steps take their orders from the shared output requests and report through the engine's done
 * flag, so the fixture resets both after each test. Dialogs are answered by scripts or timers set
 * up before the blocking call.
 */
#include "print/output/pdfoutput.h"

#include "tests/core/loopbackmailfixture.h"
#include "tests/support/dialogscript.h"
#include "print/ui/output/mailcompose.h"
#include "print/ui/output/pdfsave.h"
#include "print/output/printoutputrequests.h"
#include "tests/print/pdftext.h"
#include "tests/print/renderjobfixture.h"
#include "tests/support/loopbackserver.h"
#include "tests/support/mimeparts.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "platform/ui/windows/forms.h"

namespace {

TEST(PdfFileName, TitlesBecomeFileNames)
{
    struct Case {
        const char* title;
        const char* name;
    };
    // In the first title the slashes become hyphens, while the colon and the final dot go. In the
    // second the stars go, the backslash becomes a hyphen and double quotes become single ones.
    // Just one trailing dot is dropped, so two dots leave one.
    const Case cases[] = {
        {"Balance 31/12/2026: total.", "Balance 31-12-2026 total"},
        {"Relevé *Dupont* \\ \"Succession\"", "Relevé Dupont - 'Succession'"},
        {"Grand livre..", "Grand livre."},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(kvb::MakePdfFileName(QString::fromUtf8(c.title)), QString::fromUtf8(c.name)) << c.title;
}

class PdfOutputTest : public kvbtest::RenderJobTest {
protected:
    void TearDown() override
    {
        // Requests and the done flag are global to the program, and a flag left set here would
        // change the route or the result of the next test.
        kvb::OutputRequests() = kvb::PrintOutputRequests{};
        kvb::PrintJobEngine().JobOutputDone = false;
        kvbtest::RenderJobTest::TearDown();
    }
};

TEST_F(PdfOutputTest, RecordRouteWritesEveryPageAsText)
{
    writeSampleJob();
    const QString pdf = path(QStringLiteral("temp/sortie.pdf"));
    // The true argument asks for all pages, and the 0 and 0 after it name no range.
    kvb::WritePrintJobPdf(pdf, true, 0, 0);
    const QString text = kvbtest::PdfText(pdf);
    EXPECT_EQ(kvbtest::PdfPageCount(text), 3);
    for (const char* expected : {"GRAND LIVRE DES COMPTES", "Provision acte n° 105 & frais", "15000,00",
                                 "Etude de Maître Dupont", "relevé de compte", "Provision sur frais",
                                 "1 500,00 €", "Dernière page"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected;
}

TEST_F(PdfOutputTest, RecordRouteKeepsToTheRangeAndWritesNothingForAnEmptyOne)
{
    writeSampleJob();
    const QString pdf = path(QStringLiteral("temp/partie.pdf"));
    // Pages 2 to 3 of three give two pages. The heading "GRAND LIVRE" is missing from them, while
    // the text of the last page is there.
    kvb::ConvertPrintJobToPdf(pdf, QString(), false, 2, 3);
    const QString text = kvbtest::PdfText(pdf);
    EXPECT_EQ(kvbtest::PdfPageCount(text), 2);
    EXPECT_FALSE(text.contains(QStringLiteral("GRAND LIVRE")));
    EXPECT_TRUE(text.contains(QStringLiteral("Dernière page")));

    // The range 3 to 2 is empty. The file of the previous call is still at this path, so the check
    // also shows that an old PDF does not survive and pass for the new output.
    kvb::WritePrintJobPdf(pdf, false, 3, 2);
    EXPECT_FALSE(QFileInfo::exists(pdf));
}

TEST_F(PdfOutputTest, PictureRouteMakesOnePagePerJobPage)
{
    writeSampleJob();
    const QString pdf = path(QStringLiteral("temp/images.pdf"));
    kvb::PrintJobToPdfPages(pdf, QString(), true, 0, 0);
    // The picture mode is a shared flag, and it must be off again after the call or later output
    // would still take the picture route.
    EXPECT_FALSE(kvb::Print2Pdf().Print2PdfMode);
    const QString text = kvbtest::PdfText(pdf);
    EXPECT_EQ(kvbtest::PdfPageCount(text), 3);
    EXPECT_FALSE(text.contains(QStringLiteral("GRAND LIVRE"))); // pictures, not text
}

TEST_F(PdfOutputTest, SaveStepCopiesToTheNamedTargetWithoutAsking)
{
    writeSampleJob();
    kvb::OutputRequests().PdfRequested = true;
    // A target name given in advance replaces the save dialog, which is why no dialog script is
    // needed here.
    kvb::OutputRequests().PdfTargetName = path(QStringLiteral("data/Grand livre.pdf"));
    kvb::SavePrintJobAsPdf(true, 0, 0);
    EXPECT_FALSE(kvb::OutputRequests().PdfRequested);
    EXPECT_TRUE(kvb::PrintJobEngine().JobOutputDone);
    EXPECT_EQ(kvbtest::PdfPageCount(kvbtest::PdfText(path(QStringLiteral("data/Grand livre.pdf")))), 3);
    // Made in the working folder under the title's file name.
    EXPECT_TRUE(QFileInfo::exists(path(QStringLiteral("temp/KVB/Grand livre exercice 2026.PDF"))));
}

TEST_F(PdfOutputTest, SaveStepAsksWhereAndACancelSavesNothing)
{
    writeSampleJob();
    {
        // Each script lives in its own block, so the first is gone before the second save sets up
        // its answer.
        kvbtest::DialogScript dialogs;
        dialogs.AnswerSaveFile(QString());
        kvb::SavePrintJobAsPdf(true, 0, 0);
    }
    EXPECT_FALSE(kvb::PrintJobEngine().JobOutputDone);

    const QString chosen = path(QStringLiteral("data/choisi.pdf"));
    {
        kvbtest::DialogScript dialogs;
        dialogs.AnswerSaveFile(chosen);
        // The range 1 to 1 gives one page out of three, which shows that the range reaches the
        // saved copy.
        kvb::SavePrintJobAsPdf(false, 1, 1);
    }
    EXPECT_TRUE(kvb::PrintJobEngine().JobOutputDone);
    EXPECT_EQ(kvbtest::PdfPageCount(kvbtest::PdfText(chosen)), 1);
}

TEST_F(PdfOutputTest, SaveStepReportsACopyThatFails)
{
    writeSampleJob();
    kvb::OutputRequests().PdfTargetName = path(QStringLiteral("data/absent/dossier/x.pdf"));
    kvbtest::DialogScript dialogs;
    // The answer must be scripted before the save, since the message box opens inside that call.
    dialogs.AnswerMsgBox(platform::ui::vbOK, "Le fichier PDF n'a pas pu être enregistré pour le motif suivant :");
    kvb::SavePrintJobAsPdf(true, 0, 0);
    EXPECT_FALSE(kvb::PrintJobEngine().JobOutputDone);
}

TEST_F(PdfOutputTest, MailStepSendsThePdfAsAnAttachment)
{
    writeSampleJob();
    kvbtest::WriteMailKey(QStringLiteral("EMAIL"), "SmtpSender", QStringLiteral("etude@dupont.notaires.fr"));
    // The server has to exist before the mail settings are written, because they need its port.
    kvbtest::SmtpTestServer server;
    kvbtest::PointMailAt(QStringLiteral("EMAIL"), server.port());
    kvb::OutputRequests().MailRequested = true;
    kvb::OutputRequests().MailTo = QStringLiteral("client@exemple.fr");
    kvb::OutputRequests().MailSubject = QStringLiteral("Votre relevé");
    kvb::OutputRequests().MailBody = QStringLiteral("Veuillez trouver ci-joint votre relevé.");

    QString shownTo;
    // The compose window holds up the call that opens it, so the timer is armed first and fires
    // once events are processed, when the window is there to be filled in and sent.
    QTimer::singleShot(0, [&] {
        auto* dialog = platform::ui::FindForm<kvb::DMailCompose>();
        // A failed assertion leaves just this lambda, not the whole test.
        ASSERT_NE(dialog, nullptr);
        // Read before the field is overwritten, to show that the requested recipient was filled
        // in.
        shownTo = dialog->TextTo->text();
        dialog->TextTo->setText(QStringLiteral("client@exemple.fr; notaire@exemple.fr"));
        dialog->CommandSend->click();
    });
    kvb::SendPrintJobByMail(true, 0, 0);

    EXPECT_FALSE(kvb::OutputRequests().MailRequested);
    EXPECT_EQ(shownTo, QStringLiteral("client@exemple.fr"));
    const kvbtest::SmtpSession& session = server.session();
    // The single field held two addresses separated by a semicolon, and the server must see two
    // recipients.
    EXPECT_EQ(session.rcptTo, (QStringList{QStringLiteral("client@exemple.fr"), QStringLiteral("notaire@exemple.fr")}));
    const kvbtest::MimePart mail = kvbtest::ReadMime(session.data);
    EXPECT_EQ(kvbtest::DecodeEncodedWords(mail.header("Subject")), QStringLiteral("Votre relevé"));
    const QList<kvbtest::MimePart> parts = kvbtest::ReadMimeParts(mail);
    // Asserted, not just expected, because the lines below index the second part.
    ASSERT_EQ(parts.size(), 2);
    EXPECT_TRUE(parts[1].header("Content-Type").startsWith("application/pdf"));
    EXPECT_EQ(kvbtest::DecodeEncodedWords(parts[1].header("Content-Disposition")),
              QStringLiteral("attachment; filename=\"Grand livre exercice 2026.PDF\""));
    EXPECT_TRUE(parts[1].content.startsWith("%PDF"));
    // The PDF goes once sent.
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("temp/KVB/Grand livre exercice 2026.PDF"))));
}

TEST_F(PdfOutputTest, MailComposeCancelledSendsNothing)
{
    writeSampleJob();
    // Nothing listens on this port, so an attempt to send despite the cancel could not succeed
    // quietly.
    kvbtest::PointMailAt(QStringLiteral("EMAIL"), kvbtest::UnusedLoopbackPort());
    kvb::OutputRequests().MailTo = QStringLiteral("client@exemple.fr");
    QTimer::singleShot(0, [] { platform::ui::FindForm<kvb::DMailCompose>()->CommandCancel->click(); });
    kvbtest::DialogScript dialogs;
    dialogs.AnswerMsgBox(platform::ui::vbOK, "L'envoi de l'e-mail a été abandonné !");
    kvb::SendPrintJobByMail(true, 0, 0);
    EXPECT_EQ(platform::ui::FindForm<kvb::DMailCompose>(), nullptr);
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("temp/KVB/Grand livre exercice 2026.PDF"))));
}

} // namespace
