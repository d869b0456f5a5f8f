#include "closing/ui/inspection/firsttimedialog.h"

#include "closing/daily/closingrecord.h"
#include "core/files/folders/folderarchives.h"
#include "core/records/prefs/prefs.h"
#include "core/settings/knownfolders.h"
#include "core/settings/officefolders.h"
#include "platform/os/paths/paths.h"
#include "platform/uiservices/msgbox.h"
#include "print/job/format/printjobwriters.h"
#include "tests/closing/daily/closingfixture.h"
#include "tests/print/pdftext.h"
#include "tests/support/dialogscript.h"
#include "tests/support/recordingprogress.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class FirstTime : public kvbtest::ClosingTest {
protected:
    // A closing of the day whose obligatory print holds the text, filed as the closing files it.
    void closing(const QDate& day, int noecr, const char* text)
    {
        db.Execute("INSERT INTO CLOJ ([DATE], NOECR, TYPEJOURNEE) VALUES (?, ?, 0)", {day, noecr});
        platform::db::Recordset rs = db.OpenRecordset("SELECT MAX(NUM) AS N FROM CLOJ", 4);
        const int number = int(rs.Value("N").number());
        rs.Close();
        if (text == nullptr)
            return;
        kvb::OpenPrintJob("Clôture");
        kvb::NewPrintPage();
        kvb::PrintJobText({10, 10, 400, 30}, QString::fromUtf8(text), 0);
        kvb::EndPrintPage();
        kvb::ClosePrintJob();
        QDir().mkpath(platform::MapPath(kvb::OfficeFolders().ClosingPrints));
        kvb::ZipToFolderArchive(kvb::PrintJobEngine().JobPath,
                                kvb::OfficeFolders().ClosingPrints + kvb::ClojPrintBaseName(number) + "-OBLI.IMP", false);
    }

    // The dialog opened on a closed day, sending by e-mail chosen.
    void openByMail(kvb::DInspect1& dialog)
    {
        closing(QDate(2026, 3, 13), 4, nullptr);
        dialog.Load();
        ASSERT_TRUE(dialog.init());
        dialog.Option1[1].setEnabled(true);
        dialog.Option1[1].click();
    }
};

TEST_F(FirstTime, NoClosingNoDialog)
{
    kvb::DInspect1 dialog;
    dialog.Load();
    EXPECT_FALSE(dialog.init());
    dialog.Unload();
}

TEST_F(FirstTime, WithoutChequeDepositsTheChequeListsAreOffAndSaySo)
{
    closing(QDate(2026, 3, 13), 4, nullptr);
    kvb::WritePref(kvb::Pref::UtiliseDepotCheque, "0");
    kvb::WritePref(kvb::Pref::Crpcen, "12345");
    kvb::DInspect1 dialog;
    dialog.Load();
    EXPECT_TRUE(dialog.init());
    EXPECT_EQ(dialog.Text1[1].text(), "13/03/2026");
    EXPECT_EQ(dialog.Text1[0].text(), "16/03/2026");
    EXPECT_EQ(dialog.Text1[3].text(), "12345 - Arrêté de caisse au 16/03/2026");
    EXPECT_EQ(dialog.Message->toPlainText(), "Ci-joints les documents demandés.");
    for (int index : {3, 4}) {
        EXPECT_FALSE(dialog.Check1[index].isChecked()) << index;
        EXPECT_FALSE(dialog.Check1[index].isEnabled()) << index;
        EXPECT_TRUE(dialog.Check1[index].text().endsWith(" (n'utilise pas les bordereaux de dépôts de chèques)")) << index;
    }
    EXPECT_TRUE(dialog.Check1[0].isChecked());
    dialog.Unload();
}

TEST_F(FirstTime, TheArchivedClosingPrintsOfTheLastDayBecomeThePdfOnTheDesktop)
{
    closing(QDate(2026, 3, 12), 2, "VEILLE");
    closing(QDate(2026, 3, 13), 7, "SECONDE CLOTURE");
    closing(QDate(2026, 3, 13), 5, "PREMIERE CLOTURE");
    closing(QDate(2026, 3, 13), 6, nullptr);
    kvb::WritePref(kvb::Pref::UtiliseDepotCheque, "0");
    kvb::DInspect1 dialog;
    dialog.Load();
    ASSERT_TRUE(dialog.init());
    for (int index : {1, 2, 6, 7, 8})
        dialog.Check1[index].setChecked(false);
    dialog.Option1[2].setChecked(true);
    QDir().mkpath(platform::MapPath(kvb::GetDesktopPath()));
    const QString pdf = platform::MapPath(kvb::GetDesktopPath() + "ARRETE AU 16-03-2026.PDF");
    QFile::remove(pdf);
    kvbtest::RecordingProgress progress;
    {
        kvbtest::DialogScript dialogs;
        dialogs.AnswerMsgBox(platform::ui::vbOK, "Cette édition n'existe plus dans l'archive !");
        dialogs.AnswerMsgBox(platform::ui::vbOK, "Le fichier 'ARRETE AU 16-03-2026.PDF' a été copié sur le bureau.");
        dialog.Command1_Click(0);
    }
    ASSERT_TRUE(QFile::exists(pdf));
    EXPECT_TRUE(progress.captions.contains(QStringLiteral("Conversion PDF") + QChar(0x00A0))) << progress.captions.join(u'|').toStdString();
    EXPECT_TRUE(progress.texts.contains(QStringLiteral("Conversion de l'édition en PDF...")));
    EXPECT_FALSE(progress.shown) << "unloaded once converted";
    const QString text = kvbtest::PdfText(pdf);
    EXPECT_FALSE(text.contains("VEILLE"));
    EXPECT_TRUE(text.contains("PREMIERE CLOTURE")) << text.toStdString();
    EXPECT_LT(text.indexOf("PREMIERE CLOTURE"), text.indexOf("SECONDE CLOTURE")) << "in the order of their entry numbers";
    EXPECT_FALSE(dialog.bShowAfterHide);
    QFile::remove(pdf);
    dialog.Unload();
}

TEST_F(FirstTime, AnInvalidRecipientKeepsTheDialogAndNoToTheQuestionShowsItAgain)
{
    kvb::DInspect1 dialog;
    ASSERT_NO_FATAL_FAILURE(openByMail(dialog));
    dialog.Text1[2].setText("@chambre.fr");
    {
        kvbtest::DialogScript dialogs;
        dialogs.AnswerMsgBox(platform::ui::vbOK, "L'adresse e-mail est invalide !");
        dialog.Command1_Click(0);
    }
    dialog.Text1[2].setText("controleur@chambre.fr");
    {
        kvbtest::DialogScript dialogs;
        dialogs.AnswerMsgBox(platform::ui::vbNo, "controleur@chambre.fr");
        dialog.Command1_Click(0);
    }
    EXPECT_TRUE(dialog.bShowAfterHide);
    dialog.Unload();
}

TEST_F(FirstTime, TheMailFieldsAreCheckedOnEnterAndWhenLeft)
{
    kvb::DInspect1 dialog;
    ASSERT_NO_FATAL_FAILURE(openByMail(dialog));
    dialog.Show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    QLineEdit& recipient = dialog.Text1[2];
    recipient.setFocus();
    recipient.setText("controleur");
    {
        kvbtest::DialogScript dialogs;
        dialogs.AnswerMsgBox(platform::ui::vbOK, "L'adresse e-mail est invalide !");
        QTest::keyClick(&recipient, Qt::Key_Return);
    }
    EXPECT_EQ(QApplication::focusWidget(), &recipient);
    EXPECT_TRUE(dialog.isVisible()) << "Enter does not press Ok";
    recipient.setText(" controleur@chambre.fr ");
    QTest::keyClick(&recipient, Qt::Key_Return);
    EXPECT_EQ(recipient.text(), "controleur@chambre.fr");
    EXPECT_EQ(QApplication::focusWidget(), &dialog.Text1[3]);

    // A recipient left with the mouse is refused there and then.
    recipient.setFocus();
    recipient.setText("controleur.chambre.fr");
    {
        kvbtest::DialogScript dialogs;
        dialogs.AnswerMsgBox(platform::ui::vbOK, "L'adresse e-mail est invalide !");
        QTest::mouseClick(&dialog.Text1[3], Qt::LeftButton);
    }
    EXPECT_EQ(QApplication::focusWidget(), &recipient);
    dialog.Hide();
    dialog.Unload();
}

} // namespace
