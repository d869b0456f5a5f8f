// "Rapprochements bancaires..." from the program's own main window: a journal chosen, pieces
// pointed by number and by double click, the end confirmed: the archived statement, the lines
// pointed, and the journal choice back at the next tick of the timer.
#include "core/files/zip/ziparchive.h"
#include "core/records/year/maindb.h"
#include "core/records/prefs/prefs.h"
#include "core/settings/officefolders.h"
#include "platform/os/paths/paths.h"
#include "platform/ui/windows/forms.h"
#include "platform/uiservices/msgbox.h"
#include "platform/vb/variant/conversions.h"
#include "reconciliation/ui/dchjl.h"
#include "reconciliation/ui/fpt.h"
#include "reconciliation/ui/fptimp.h"
#include "reconciliation/ui/freleveimp.h"
#include "print/output/outputwindows.h"
#include "shell/menus/menutable.h"
#include "tests/app/programframefixture.h"
#include "tests/support/whenshownmodal.h"

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <gtest/gtest.h>

namespace {

// The print dialog answered "PDF", with nothing drawn.
class ReprintAnswers : public kvb::OutputWindows {
public:
    kvb::PrintDialogReply AskPrintDialog(const QString& title) override
    {
        titles << title;
        return {QStringLiteral("4"), QStringLiteral("1")};
    }
    bool ShowPreview() override { return false; }
    void PrintPagePictures(int, bool, int, int) override {}
    void SavePdf(bool, int, int) override {}
    void SendMail(bool, int, int) override {}
    QStringList titles;
};

class ReconciliationMenu : public kvbtest::ProgramFrameTest {
protected:
    QString value(const QString& sql)
    {
        platform::db::Recordset rs = kvb::MainDb().OpenRecordset(sql);
        return rs.Eof() ? QString() : platform::CStr(rs.Value(0));
    }

    // Journal 98 on a bank account with a receipt and a letter-cheque of the day.
    void postDay()
    {
        platform::db::Database year = kvb::MainDb();
        year.Execute("INSERT INTO CPT (CLASSE, NCPT, LIB, TYPE, JL, DEBIT, CREDIT) VALUES ('', '51299999', 'BANQUE ESSAI', 2, '98', 80, 30)");
        year.Execute("INSERT INTO CPT (CLASSE, NCPT, LIB, TYPE, DEBIT, CREDIT) VALUES ('', '70699999', 'HONORAIRES ESSAI', 0, 0, 0)");
        const QDate day = QDate::fromString(kvb::ReadPref(kvb::Pref::DateComptable), QStringLiteral("dd/MM/yyyy"));
        for (const auto& [noecr, piece, mt] : {std::tuple{2, "R0000001", 80.0}, {3, "L0000002", -30.0}}) {
            year.Execute("INSERT INTO ECR (NOECR, DATE, AVANCE, NUMCPT, NUMJRL, MT, PIECE, LIBELLE) "
                         "SELECT ?, ?, 0, MAX(NUM), 98, ?, ?, 'REGLEMENT' FROM CPT WHERE NCPT='70699999'",
                         {noecr, day, mt, QString::fromLatin1(piece)});
        }
    }

    static void chooseJournal98()
    {
        kvbtest::WhenShownModal<kvb::DChJL>([](kvb::DChJL& dialog) {
            dialog.Combo1->setCurrentIndex(dialog.Combo1->findText(QStringLiteral("98"), Qt::MatchStartsWith));
            dialog.Command1[0].click();
        });
    }
};

TEST_F(ReconciliationMenu, PiecesPointedByNumberAndDoubleClickAreWrittenWhenTheEndIsConfirmed)
{
    start();
    postDay();
    chooseJournal98();
    frame->MenuClick(QStringLiteral("MenuCompta"), int(kvb::MenuComptaItem::RapprochementsBancaires));
    kvb::FPt* window = platform::ui::FindForm<kvb::FPt>();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->isVisible());
    EXPECT_TRUE(window->windowTitle().contains(QStringLiteral("Journal 98 \"BANQUE ESSAI\""))) << window->windowTitle().toStdString();
    ASSERT_EQ(window->Session()->Rows().size(), 2);

    window->Text2->setText(kvb::ReadPref(kvb::Pref::DateComptable));
    window->Text1->setText(QStringLiteral("r1"));
    window->Text1_Validate();
    int letter = -1;
    for (int row = 0; row < window->Session()->Rows().size(); ++row) {
        if (window->Session()->Rows().at(row).piece == QLatin1String("L0000002"))
            letter = row;
    }
    window->Grid_DoubleClick(letter);
    EXPECT_EQ(value("SELECT COUNT(*) FROM RBQTMP"), "2");

    dialogs.AnswerMsgBox(platform::ui::vbYes, "Voulez-vous valider votre pointage ?");
    window->SSCommand1[2].click();

    EXPECT_EQ(value("SELECT COUNT(*) FROM RBQIMP WHERE JL='98'"), "1");
    EXPECT_EQ(value("SELECT COUNT(*) FROM ECR WHERE NUMJRL=98 AND DTPT1 IS NOT NULL"), "2");
    EXPECT_EQ(value("SELECT COUNT(*) FROM RBQ WHERE NUMJRL=98"), "0");
    const QDir folder(platform::MapPath(kvb::OfficeFolders().BankReconciliation));
    const auto names = kvb::ZipEntryNames(folder.filePath("Rbq0001.zip"));
    ASSERT_TRUE(names.has_value());
    ASSERT_EQ(names->size(), 1);
    EXPECT_TRUE(names->first().endsWith(QStringLiteral("000000001.RBQ")));
    EXPECT_FALSE(window->isVisible());

    // The timer's next tick brings the journal choice back.
    bool chosenAgain = false;
    kvbtest::WhenShownModal<kvb::DChJL>([&chosenAgain](kvb::DChJL& dialog) {
        chosenAgain = true;
        dialog.Command1[1].click();
    });
    frame->RunTimer1Once();
    EXPECT_TRUE(chosenAgain);

    // "Impressions" > "Rapprochements bancaires..." lists it and prints it again from the archive.
    frame->MenuClick(QStringLiteral("MenuEtat"), 33);
    kvb::FPtImp* archive = platform::ui::FindForm<kvb::FPtImp>();
    ASSERT_NE(archive, nullptr);
    EXPECT_TRUE(archive->isVisible());
    ASSERT_EQ(archive->Rows().size(), 1);
    EXPECT_EQ(archive->SSDBGrid1->item(0, 1)->text(), QStringLiteral("BANQUE ESSAI"));
    ReprintAnswers answers;
    kvb::InstallOutputWindows(&answers);
    archive->SSDBGrid1->setCurrentCell(0, 0);
    archive->ReImpr();
    kvb::InstallOutputWindows(nullptr);
    ASSERT_EQ(answers.titles.size(), 1);
    EXPECT_TRUE(answers.titles.first().contains(QStringLiteral(" du journal 98 au "))) << answers.titles.first().toStdString();
    archive->Unload();

    // "Relevés CDCNet-EDI téléchargés..." opens on the statements received, none here.
    frame->MenuClick(QStringLiteral("MenuEtat"), 35);
    kvb::FReleveImp* statements = platform::ui::FindForm<kvb::FReleveImp>();
    ASSERT_NE(statements, nullptr);
    EXPECT_TRUE(statements->isVisible());
    EXPECT_TRUE(statements->Rows().isEmpty());
    EXPECT_FALSE(statements->Command1[1].isEnabled());
    statements->Unload();
}

} // namespace
