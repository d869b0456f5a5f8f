#include "core/settings/globalsettings.h"
#include "letters/ui/fcourrierrtf.h"

#include "letters/ui/lettermenucommands.h"
#include "letters/ui/rtfeditor.h"
#include "letters/ui/rtfletterswindow.h"
#include "letters/ui/fcourrier.h"
#include "letters/ui/startletterforcpt.h"
#include "tests/core/questionscript.h"
#include "core/dialogs/letterstate.h"
#include "platform/ui/windows/forms.h"
#include "platform/uiservices/keystate.h"
#include "print/job/printjob.h"
#include "print/job/format/printjobplayer.h"
#include "print/job/printjobstate.h"
#include "print/output/machineprinters.h"
#include "print/output/pdfoutput.h"
#include "print/output/printoutputrequests.h"
#include "print/ui/dialog/printdialogwindow.h"
#include "print/ui/output/printoutputprinter.h"
#include "tests/print/letters/lettersdbfixture.h"
#include "tests/print/pdftext.h"
#include "tests/print/printjobfixture.h"
#include "tests/support/dialogscript.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>

namespace fcourrierrtftest {

class FCourrierRtfTest : public kvbtest::LettersDbTest {
protected:
    void SetUp() override
    {
        LettersDbTest::SetUp();
        kvbtest::StartPrintEngine(path(QStringLiteral("work")));
        kvb::letters::RegisterMenuCommands(commands_, {});
        writeTemplate(QStringLiteral("Lettres-types/01 - Lettre vierge client.rtf"), "Madame, Monsieur,\\par []");
        writeTemplate(QStringLiteral("Lettres-types/Relance.rtf"), "[ADR1]\\par [ADR5]\\par Solde : [SLD]\\par [INCONNU] []");
    }

    void TearDown() override
    {
        if (auto* window = platform::ui::FindForm<kvb::FCourrierRTF>()) {
            window->doSetModified(false);
            window->Unload();
        }
        kvb::Letters() = {};
        kvbtest::StopPrintEngine();
        LettersDbTest::TearDown();
    }

    QString rtfPath(const QString& relative) { return path(QStringLiteral("data/Courriers RTF/") + relative); }

    void writeTemplate(const QString& relative, const QByteArray& body)
    {
        const QString file = rtfPath(relative);
        QDir().mkpath(QFileInfo(file).path());
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 " + body + "}");
    }

    kvb::FCourrierRTF& loaded()
    {
        kvb::FCourrierRTF& window = kvb::letters::LoadLettersWindow();
        EXPECT_TRUE(window.bLoaded);
        EXPECT_TRUE(kvb::Letters().rtfEditorLoaded);
        return window;
    }

    static QString text(const kvb::FCourrierRTF& window) { return window.Editor()->Text->toPlainText(); }

    static void post(kvb::FCourrierRTF& window, const QString& command) { window.MenuBar()->Post({0, command}); }

    kvb::MenuCommands commands_;
};

TEST_F(FCourrierRtfTest, StartMakesTheLetterheadPictureOnceAndAgainWhenTheOfficeChanges)
{
    kvb::FCourrierRTF& window = loaded();
    window.Start();
    const QString picture = rtfPath(QStringLiteral("Paramètres/En-tête vierge.jpg"));
    const QString textFile = rtfPath(QStringLiteral("Paramètres/En-tête KVB.txt"));
    ASSERT_TRUE(QFileInfo::exists(picture));
    EXPECT_TRUE(QFileInfo::exists(textFile));
    EXPECT_TRUE(text(window).startsWith(QStringLiteral("Madame, Monsieur,")));
    EXPECT_EQ(window.Editor()->Text->textCursor().selectedText(), "[]");
    EXPECT_EQ(window.Caption(), "Traitement des courriers : 01 - Lettre vierge client");
    EXPECT_EQ(window.Editor()->FieldList->count(), 37);

    QFile::remove(picture);
    setPref(kvb::Pref::Telephone, QStringLiteral("01 02 03 04 05"));
    window.Start();
    EXPECT_TRUE(QFileInfo::exists(picture));
    QFile written(textFile);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_TRUE(written.readAll().contains("01 02 03 04 05"));
}

TEST_F(FCourrierRtfTest, AMergeForAnAccountHandsTheValuesThenReplacesThem)
{
    const int account = addAccount(QStringLiteral("M. DUPONT"), 0, 250);
    kvb::FCourrierRTF& window = loaded();
    ASSERT_TRUE(window.CourrierType(QStringLiteral("Relance"), QString()));
    window.gNumCptFusion = account;
    window.doExecFusion(QString());
    const QString merged = text(window);
    EXPECT_TRUE(merged.startsWith(QStringLiteral("M. DUPONT\n69003 LYON\nSolde : 250,00"))) << merged.toStdString();
    EXPECT_TRUE(merged.contains(QStringLiteral("[INCONNU]"))) << "a field without a value stays";
    EXPECT_EQ(window.Editor()->FusionTitle(), QStringLiteral("4110-00000001 M. DUPONT"));

    // The account changed: the refresh puts the fields back and merges again.
    db.Execute("UPDATE CPT SET JFC_NOM='MME DURAND' WHERE NUM=?", {account});
    post(window, QStringLiteral("TSFUSIONREFRESH"));
    EXPECT_TRUE(text(window).startsWith(QStringLiteral("MME DURAND\n"))) << text(window).toStdString();

    // A blank merge: account 0, a blank title, the attachments folder "0\".
    ASSERT_TRUE(window.CourrierType(QStringLiteral("Relance"), QString()));
    window.doExecFusion(QString());
    EXPECT_EQ(window.Editor()->doGetFusionNumCPT(), 0);
    EXPECT_EQ(window.Editor()->FusionTitle(), QStringLiteral(" "));
    EXPECT_TRUE(window.Editor()->FusionFolder().endsWith(QStringLiteral("Components\\0\\")))
        << window.Editor()->FusionFolder().toStdString();
    EXPECT_TRUE(text(window).startsWith(QStringLiteral("\n\nSolde : 0,00"))) << text(window).toStdString();
}

TEST_F(FCourrierRtfTest, AThreeAccountMailingAndItsNavigationMessages)
{
    const int first = addAccount(QStringLiteral("M. UN"), 0, 0);
    const int second = addAccount(QStringLiteral("M. DEUX"), 0, 0);
    const int third = addAccount(QStringLiteral("M. TROIS"), 0, 0);
    kvb::FCourrierRTF& window = loaded();
    window.InitMailing(QStringLiteral("%1\t0\tabc\t%2\t-4\t%3").arg(first).arg(second).arg(third), QStringLiteral("Relance"));
    EXPECT_EQ(window.MailingAccounts(), (QList<int>{first, second, third}));
    EXPECT_TRUE(text(window).startsWith(QStringLiteral("M. UN")));
    EXPECT_TRUE(window.MenuBar()->Button(QStringLiteral("TSNEXT"))->isVisibleTo(&window));
    {
        kvbtest::DialogScript dialogs;
        dialogs.AnswerMsgBox(platform::ui::vbOK, "Ce destinaire est le premier du mailing...");
        post(window, QStringLiteral("TSPREVIOUS"));
    }
    post(window, QStringLiteral("TSNEXT"));
    EXPECT_TRUE(text(window).startsWith(QStringLiteral("M. DEUX")));
    post(window, QStringLiteral("TSNEXT"));
    EXPECT_TRUE(text(window).startsWith(QStringLiteral("M. TROIS")));
    EXPECT_EQ(window.Editor()->doGetIndiceMailing(), 3);
    {
        kvbtest::DialogScript dialogs;
        dialogs.AnswerMsgBox(platform::ui::vbOK, "Ce destinaire est le dernier du mailing...");
        post(window, QStringLiteral("TSNEXT"));
    }
    post(window, QStringLiteral("TSPREVIOUS"));
    EXPECT_TRUE(text(window).startsWith(QStringLiteral("M. DEUX")));

    QStringList many;
    for (int i = 1; i <= 1005; ++i)
        many << QString::number(i);
    window.InitMailing(many.join(u'\t'), QStringLiteral("Relance"));
    EXPECT_EQ(window.MailingAccounts().size(), 1000);

    // Closing only hides the window and ends the mailing.
    window.doSetModified(false);
    EXPECT_FALSE(window.Unload(platform::ui::UnloadMode::ControlMenu));
    EXPECT_TRUE(window.IsLoaded());
    EXPECT_FALSE(window.isVisible);
    EXPECT_FALSE(window.MenuBar()->Button(QStringLiteral("TSNEXT"))->isVisibleTo(&window));
}

TEST_F(FCourrierRtfTest, TheLetterPrintsWithTheLetterheadPictureAndTheMergedText)
{
    const int account = addAccount(QStringLiteral("M. DUPONT"), 0, 250);
    kvb::FCourrierRTF& window = loaded();
    ASSERT_TRUE(window.CourrierType(QStringLiteral("Relance"), QString()));
    window.gNumCptFusion = account;
    window.doExecFusion(QString());

    // Without the letterhead picture the text starts at 2 cm, its left and foot unscaled.
    const auto printed = [&window] {
        kvb::OpenPrintJob(QStringLiteral("Courrier"));
        window.doPrint(false);
        kvb::ClosePrintJob();
        kvbtest::RecordingSink sink;
        kvb::PlayPrintJob(kvb::PrintJobEngine().JobPath, sink);
        return sink.calls;
    };
    QStringList calls = printed();
    EXPECT_TRUE(calls.filter(QStringLiteral("pictureScaled")).isEmpty());
    ASSERT_EQ(calls.filter(QStringLiteral("rtfEditor 76,76,733,1047")).size(), 1) << calls.join(u'\n').toStdString();

    window.Start();
    ASSERT_TRUE(window.CourrierType(QStringLiteral("Relance"), QString()));
    window.gNumCptFusion = account;
    window.doExecFusion(QString());
    calls = printed();
    EXPECT_EQ(calls.filter(QStringLiteral("pictureScaled 0,0,769,1088")).size(), 1) << calls.join(u'\n').toStdString();
    EXPECT_EQ(calls.filter(QStringLiteral("rtfEditor 74,178,733,1016")).size(), 1) << calls.join(u'\n').toStdString();

    const QString pdf = path(QStringLiteral("work/courrier.pdf"));
    kvb::WritePrintJobPdf(pdf, true, 0, 0);
    const QString pdfText = kvbtest::PdfText(pdf);
    EXPECT_TRUE(pdfText.contains(QStringLiteral("M. DUPONT"))) << pdfText.toStdString();
}

TEST_F(FCourrierRtfTest, PrintingFromTheMenuBarAttachesTheMergedAccount)
{
    const int account = addAccount(QStringLiteral("M. DUPONT"), 0, 250);
    kvb::ScopedPrinterSetup printers(QStringList{QStringLiteral("Laser")});
    kvb::PrintJobEngine().PrinterDeviceName.clear();
    kvb::SetDefaultPrinter(QStringLiteral("Laser"));
    kvb::FCourrierRTF& window = loaded();
    ASSERT_TRUE(window.CourrierType(QStringLiteral("Relance"), QString()));
    window.gNumCptFusion = account;
    window.doExecFusion(QString());
    qint32 attached = -1;
    QString mailSubject;
    QTimer::singleShot(0, [&attached, &mailSubject] {
        attached = kvb::PrintJobEngine().AttachCptNum;
        if (auto* dialog = platform::ui::FindForm<kvb::PrInit>())
            dialog->Command1_Click(2);
    });
    post(window, QStringLiteral("TSFILEPRINT"));
    EXPECT_EQ(attached, account);
    EXPECT_EQ(kvb::PrintJobEngine().AttachCptNum, 0);
    EXPECT_TRUE(kvb::OutputRequests().MailSubject.isEmpty());
}

TEST_F(FCourrierRtfTest, AnAttachedLetterOpensMergedForItsAccount)
{
    const int account = addAccount(QStringLiteral("M. DUPONT"), 0, 0);
    kvb::FCourrierRTF& window = loaded();
    window.Start();
    const QString attachment = path(QStringLiteral("data/Components/1/Lettre.RTFX"));
    QDir().mkpath(QFileInfo(attachment).path());
    QFile::copy(rtfPath(QStringLiteral("Lettres-types/Relance.rtf")), attachment);
    kvb::letters::OpenLetterAttachment(attachment, QStringLiteral(" %1 ").arg(account));
    EXPECT_EQ(window.gNumCptFusion, account);
    EXPECT_TRUE(text(window).startsWith(QStringLiteral("M. DUPONT"))) << text(window).toStdString();
    EXPECT_TRUE(window.isVisible);
}

TEST_F(FCourrierRtfTest, TheMenuAsksToActivateTheEditorAndNoOpensTheOlderWindow)
{
    {
        const platform::ui::HeldKeys noKey(Qt::NoModifier);
        kvbtest::DialogScript dialogs;
        dialogs.AnswerMsgBox(platform::ui::vbYes, "Le nouveau module de traitements des courriers n'a pas encore été activé.");
        commands_.Run(QStringLiteral("MenuUtil"), 1);
        ASSERT_EQ(dialogs.Asked().size(), 1);
        EXPECT_EQ(dialogs.Asked().front().title, kvb::Settings().ProgramTitle);
    }
    kvb::FCourrierRTF* window = kvb::letters::LoadedFCourrierRTF();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible);
    EXPECT_TRUE(text(*window).startsWith(QStringLiteral("Madame, Monsieur,")));
}

TEST_F(FCourrierRtfTest, AParticipationLetterOpensInTheEditorWhoseTemplatesWereListed)
{
    // The participation and cheque questions list the editor's templates whenever it is loaded,
    // without a choice of engine: the letter is the editor's too.
    writeTemplate(QStringLiteral("Participations dues/Rappel.rtf"), "[ADR1] []");
    const int account = addAccount(QStringLiteral("M. DUPONT"), 0, 0);
    kvb::FCourrierRTF& window = loaded();
    window.Start();
    kvbtest::QuestionScript questions;
    questions.SetItems(QStringLiteral("List1(0)"), {QStringLiteral("Rappel")});
    questions.Answer(46, 1);
    kvb::StartLetterForCpt(account, QString(), QStringLiteral("AP"));
    EXPECT_EQ(platform::ui::FindForm<kvb::FCourrier>(), nullptr);
    EXPECT_EQ(window.gNumCptFusion, account);
    EXPECT_TRUE(text(window).startsWith(QStringLiteral("M. DUPONT"))) << text(window).toStdString();
    EXPECT_TRUE(window.QWidget::isVisible());
}

} // namespace fcourrierrtftest
