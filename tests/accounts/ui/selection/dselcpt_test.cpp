#include "accounts/records/classtable.h"
#include "accounts/ui/selection/cptselectiondriver.h"
#include "accounts/ui/selection/dselcpt.h"
#include "core/records/prefs/prefs.h"
#include "platform/ui/windows/mainwindow.h"
#include "core/users/currentuser.h"
#include "tests/accounts/accountsdbfixture.h"
#include "tests/support/whenshownmodal.h"

#include <QApplication>
#include <QGroupBox>
#include <QScreen>
#include <gtest/gtest.h>

namespace {

class AccountSelection : public kvbtest::AccountsDbTest {
protected:
    void SetUp() override
    {
        AccountsDbTest::SetUp();
        kvb::WritePref(kvb::Pref::DateComptable, "15/04/2024");
        kvb::WritePref(kvb::Pref::RefNotaire, "AB/CD");
        kvb::SetClassesAux({{"41100000", "CLIENTS", 1}, {"41190000", "CONSIGNATIONS", 2}});
    }

    void TearDown() override
    {
        kvb::SetClassesAux({});
        AccountsDbTest::TearDown();
    }
};

TEST_F(AccountSelection, AskedCriteriaComeBackInTheRecord)
{
    kvb::DSelCpt dialog;
    dialog.Load();
    kvb::CptSelectionRecord record;
    record.accountType = 2;
    record.caption = "Etendue du Mailing :";
    record.lastMovement = "*";
    kvbtest::WhenShownModal<kvb::DSelCpt>([](kvb::DSelCpt& shown) {
        EXPECT_EQ(shown.Caption(), "Etendue du Mailing :");
        EXPECT_EQ(shown.Combo1->currentText(), "4110 - Clients");
        EXPECT_EQ(shown.Combo3->currentText(), "Nom");
        EXPECT_FALSE(shown.Command2->isVisible());
        EXPECT_TRUE(shown.Option2[2].isChecked());
        EXPECT_EQ(shown.Text1[2].text(), "0.01");
        EXPECT_FALSE(shown.Command1[2].isVisible());
        shown.Option1[1].click();
        shown.Text1[0].setText("DUP");
        shown.Text1[1].setText("DUR");
        shown.Option3[2].click();
        ASSERT_EQ(shown.List1->count(), 2);
        shown.List1->item(0)->setSelected(true);
        shown.List1->item(1)->setSelected(true);
        shown.Command1[0].click();
    });
    ASSERT_TRUE(kvb::AskCptSelection(dialog, record));
    EXPECT_FALSE(dialog.IsLoaded());
    EXPECT_EQ(record.where, "CLASSE='4110' AND LIB>='DUP' AND LIB<='DURZZZZZZZ'");
    EXPECT_EQ(record.boundWhere, "CLASSE=? AND LIB>=? AND LIB<=?");
    EXPECT_EQ(record.order, "ORDER BY LIB ASC");
    EXPECT_EQ(record.balance, "CRE>=0,01");
    EXPECT_EQ(record.description, "De \"DUP\" A \"DUR\" - Créditeurs de plus de 0,01");
    EXPECT_EQ(record.lastMovement, "15/01/2024\t15/04/2023");
    EXPECT_EQ(record.references, "AB/CD");
    EXPECT_EQ(record.accountType, 2);
    EXPECT_FALSE(record.xlsExport);
}

// "Critères de sélection..." grows the dialog to its whole height and centres it again on the
// main window, so that its lower frames stay on the screen.
TEST_F(AccountSelection, TheCriteriaButtonGrowsTheDialogAndCentresItAgain)
{
    QWidget main;
    main.setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
    main.show();
    platform::ui::SetMainWindow(&main);
    kvb::DSelCpt dialog;
    dialog.Load();
    kvb::CptSelectionRecord record;
    record.accountType = 1;
    kvbtest::WhenShownModal<kvb::DSelCpt>([&main](kvb::DSelCpt& shown) {
        ASSERT_TRUE(shown.Command2->isVisible());
        const int before = shown.height();
        shown.Command2->click();
        QApplication::processEvents();
        EXPECT_GT(shown.height(), before);
        for (const QGroupBox* frame : shown.findChildren<QGroupBox*>()) {
            if (frame->title() == QStringLiteral("Références") || frame->title() == QStringLiteral("Tri"))
                EXPECT_TRUE(frame->isVisible()) << frame->title().toStdString();
        }
        EXPECT_NEAR(shown.frameGeometry().center().y(), main.frameGeometry().center().y(), 2);
        EXPECT_TRUE(main.frameGeometry().contains(shown.frameGeometry()));
        shown.Command1[1].click();
    });
    EXPECT_FALSE(kvb::AskCptSelection(dialog, record));
    platform::ui::SetMainWindow(nullptr);
}

TEST_F(AccountSelection, CancelReturnsFalseAndBatchUseReadsThePresetMonth)
{
    kvb::DSelCpt dialog;
    dialog.Load();
    kvb::CptSelectionRecord record;
    kvbtest::WhenShownModal<kvb::DSelCpt>([](kvb::DSelCpt& shown) { shown.Command1[1].click(); });
    EXPECT_FALSE(kvb::AskCptSelection(dialog, record));
    EXPECT_EQ(record.where, "");

    kvb::DSelCpt batch;
    batch.Load();
    batch.Option4[2].setChecked(true);
    batch.Option4_Click(2);
    batch.Combo5->setCurrentIndex(1);
    ASSERT_TRUE(kvb::ApplyCptSelection(batch, record));
    EXPECT_EQ(record.fromDate, "01/02/2024");
    EXPECT_EQ(record.toDate, "29/02/2024");
    EXPECT_EQ(record.where, "CLASSE=''");
    EXPECT_EQ(record.description, "Tous");
}

// A collaborator does not see the "46" classes: the class chosen after them is still told by its
// own entry of the class table, preset and answered.
TEST_F(AccountSelection, WithoutThe46ClassesACollaboratorsClassKeepsItsEntry)
{
    kvb::SetClassesAux({{"41100000", "CLIENTS", 1}, {"46700000", "DEBITEURS DIVERS", 2}, {"41190000", "CONSIGNATIONS", 3}});
    kvb::CurrentUser().PROFIL = 5;
    kvb::DSelCpt dialog;
    dialog.Load();
    kvb::CptSelectionRecord record;
    record.accountType = 4; // entry 3 of the class table: 4119
    kvbtest::WhenShownModal<kvb::DSelCpt>([](kvb::DSelCpt& shown) {
        EXPECT_EQ(shown.Combo1->count(), 3) << "Comptes généraux, 4110, 4119";
        EXPECT_EQ(shown.Combo1->currentText(), "4119 - Consignations");
        shown.Command1[0].click();
    });
    ASSERT_TRUE(kvb::AskCptSelection(dialog, record));
    EXPECT_EQ(record.accountType, 4);
    EXPECT_EQ(record.where.left(13), "CLASSE='4119'");
    kvb::CurrentUser() = {};
}

} // namespace
