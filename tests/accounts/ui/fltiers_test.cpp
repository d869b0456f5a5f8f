/*
 * Drives the third-party directory and its search dialog against a seeded database, through menu
 * commands and lookup calls. Modal windows block their caller, so a handler is registered before
 * the call that opens the window, runs while it is up and drives its widgets. Control comes back
 * to the test once the window has closed, and the database is then read to see what was really
 * written. Message box answers are queued the same way, ahead of the click that raises them.
 */
#include "accounts/ui/accountmenucommands.h"
#include "accounts/ui/dfindtiers.h"
#include "accounts/ui/findtiers.h"
#include "accounts/ui/fltiers.h"
#include "accounts/lookup/findtiersquery.h"
#include "core/records/prefs.h"
#include "platform/vb/conversions.h"
#include "tests/accounts/accountsdbfixture.h"
#include "tests/support/dialogscript.h"
#include "tests/support/whenshownmodal.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

// Seeds two categories and two third parties. NUMCAT 1 and 2 rely on the categories being numbered
// in insertion order, so 'Fournisseur' must stay first.
class ThirdPartyDirectory : public kvbtest::AccountsDbTest {
protected:
    void SetUp() override
    {
        AccountsDbTest::SetUp();
        kvb::WritePref(kvb::Pref::DateComptable, "15/03/2024");
        db.Execute("INSERT INTO CATTIERS (LIB) VALUES ('Fournisseur')");
        db.Execute("INSERT INTO CATTIERS (LIB) VALUES (?)", {QStringLiteral("Agence immobilière")});
        // DUPONT goes in before ALBERT on purpose: the grid sorts by code, so ALBERT is row 0 and
        // DUPONT row 1. Only DUPONT has D2 set.
        db.Execute("INSERT INTO TIERS (REF, ADR1, D2, NUMCAT) VALUES ('DUPONT', 'DUPONT SA', 1, 1)");
        db.Execute("INSERT INTO TIERS (REF, ADR1, D2, NUMCAT) VALUES ('ALBERT', 'ALBERT ET CIE', 0, 2)");
        kvb::accounts::RegisterMenuCommands(commands);
    }
    void TearDown() override
    {
        kvb::InstallNewTiersWindow({});
        AccountsDbTest::TearDown();
    }
    // Reads the first column of the first row as text. No row and an empty field both give an
    // empty string.
    QString value(const QString& sql)
    {
        platform::db::Recordset rs = db.OpenRecordset(sql);
        const QString text = rs.Eof() ? QString() : platform::CStr(rs.Value(0));
        rs.Close();
        return text;
    }
    // The old text is selected first so that the keys replace it. Real key events go through the
    // box as a user's typing would, which setText does not do.
    static void type(QLineEdit* box, const QString& text)
    {
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, text);
    }
    kvb::MenuCommands commands;
};

TEST_F(ThirdPartyDirectory, CreatedFromTheMenuThenFoundBySearch)
{
    qint32 martin = 0;
    kvbtest::WhenShownModal<kvb::FLTiers>([&](kvb::FLTiers& window) {
        ASSERT_EQ(window.Grid->rowCount(), 2);
        EXPECT_EQ(window.Grid->item(0, 0)->text(), "ALBERT") << "by code";
        EXPECT_EQ(window.Text1[kvb::TiersName]->text(), "ALBERT ET CIE");
        EXPECT_TRUE(window.Tabs->isTabVisible(2)) << "an estate agency shows its mandate";
        EXPECT_FALSE(window.cmdEnregistrer->isEnabled());

        window.cmdNouveau->click();
        EXPECT_EQ(window.Text1[kvb::TiersRef]->text(), "");
        // The stored code is DUPONT, yet the shorter DUP is already expected to be refused as
        // used.
        type(window.Text1[kvb::TiersRef], "DUP");
        EXPECT_TRUE(window.cmdEnregistrer->isEnabled());
        {
            // The block ends the script's life right after the refusal, before the save that
            // should raise no box.
            kvbtest::DialogScript dialogs;
            dialogs.AnswerMsgBox(platform::ui::vbOK, "Ce code tiers est déjà utilisé");
            window.cmdEnregistrer->click();
        }
        EXPECT_EQ(value("SELECT COUNT(*) FROM TIERS"), "2") << "a refused box writes nothing";
        type(window.Text1[kvb::TiersRef], "MARTIN");
        type(window.Text1[kvb::TiersName], "MARTIN SARL");
        window.cboCateg->setCurrentIndex(window.cboCateg->findText("Fournisseur"));
        window.cmdEnregistrer->click();
        martin = qint32(platform::Val(value("SELECT NUM FROM TIERS WHERE REF='MARTIN'")));
        ASSERT_GT(martin, 0);
        EXPECT_EQ(window.CurrentNum(), martin) << "the saved row is shown";
        EXPECT_EQ(window.Grid->rowCount(), 3);

        // Moves to ALBERT first. The save left MARTIN current, so without this the check after the
        // search would pass even if the search did nothing.
        window.Grid->setCurrentCell(0, 0);
        kvbtest::WhenShownModal<kvb::DFindTiers>([&](kvb::DFindTiers& dialog) {
            EXPECT_FALSE(dialog.Command2->isVisibleTo(&dialog)) << "no creation from the directory's search";
            dialog.Text1->setText("MART");
            dialog.command("FIND");
            ASSERT_EQ(dialog.ResultCount(), 1);
            dialog.ChooseRow(0);
        });
        window.cmdChercher->click();
        EXPECT_EQ(window.CurrentNum(), martin);
        EXPECT_EQ(window.Text1[kvb::TiersName]->text(), "MARTIN SARL");
        window.close();
    });
    ASSERT_TRUE(commands.Run("MenuConsulte", 31));
    EXPECT_EQ(value("SELECT NUMCAT FROM TIERS WHERE REF='MARTIN'"), "1");
}

TEST_F(ThirdPartyDirectory, ADas2CodeOfTheYearIsNotDeleted)
{
    const qint32 account = addAccount("4110", "1001", "CLIENT");
    // The label carries D2/ followed by the code DUPONT, which ties the entry to that row. No
    // entry names ALBERT, so its deletion can go through.
    db.Execute("INSERT INTO ECR (NOECR, LIBELLE, NUMCPT) VALUES (5, 'D2/DUPONT honoraires', ?)", {account});
    kvbtest::WhenShownModal<kvb::FLTiers>([&](kvb::FLTiers& window) {
        kvbtest::DialogScript dialogs;
        window.Grid->setCurrentCell(1, 0);
        ASSERT_EQ(window.Text1[kvb::TiersRef]->text(), "DUPONT");
        EXPECT_FALSE(window.Text1[kvb::TiersRef]->isEnabled()) << "a DAS2 code alone cannot be retyped";
        dialogs.AnswerMsgBox(platform::ui::vbOK, "Ce tiers ne peut pas être supprimé car il est utilisé dans la DAS2");
        window.cmdSupprimer->click();
        window.Grid->setCurrentCell(0, 0);
        dialogs.AnswerMsgBox(platform::ui::vbYes, "Voulez-vous vraiment supprimer ce tiers ?");
        window.cmdSupprimer->click();
        EXPECT_EQ(window.Grid->rowCount(), 1);
        // A pending change asks before the window closes.
        type(window.Text1[kvb::TiersName], "DUPONT ET FILS");
        // No drops the typed name and still lets the window close, so ADR1 is read back below as
        // 'DUPONT SA'.
        dialogs.AnswerMsgBox(platform::ui::vbNo, "Voulez-vous enregistrer les modifications ?");
        window.close();
    });
    ASSERT_TRUE(commands.Run("MenuConsulte", 31));
    EXPECT_EQ(value("SELECT REF FROM TIERS"), "DUPONT");
    EXPECT_EQ(value("SELECT ADR1 FROM TIERS"), "DUPONT SA");
}

TEST_F(ThirdPartyDirectory, TheSearchKeepsItsFieldAndConsultsTheDirectory)
{
    kvbtest::WhenShownModal<kvb::DFindTiers>([](kvb::DFindTiers& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Recherche dans l'annuaire des tiers");
        EXPECT_EQ(dialog.ResultCount(), 2);
        dialog.cboField->setCurrentIndex(kvb::FindTiersName);
        // Qt emits activated only for a user's choice, not for setCurrentIndex, so the signal is
        // raised by hand.
        emit dialog.cboField->activated(kvb::FindTiersName);
        // CIE stands at the end of 'ALBERT ET CIE', so the match cannot be limited to the start of
        // the name.
        dialog.Text1->setText("CIE");
        dialog.command("FIND");
        ASSERT_EQ(dialog.ResultCount(), 1);
        dialog.cboCategory->setCurrentIndex(dialog.cboCategory->findText("Fournisseur"));
        emit dialog.cboCategory->activated(dialog.cboCategory->currentIndex());
        // The count falls from 1 to 0 without another FIND: activating a category refreshes the
        // results itself.
        EXPECT_EQ(dialog.ResultCount(), 0) << "ALBERT is an estate agency";
        dialog.cboCategory->setCurrentIndex(0);
        // Index 0 was set without the signal, so FIND is what brings ALBERT back to row 0.
        dialog.command("FIND");
        dialog.SSDBGrid1->setCurrentCell(0, 0);
        kvbtest::WhenShownModal<kvb::FLTiers>([](kvb::FLTiers& window) {
            EXPECT_EQ(window.Text1[kvb::TiersRef]->text(), "ALBERT");
            window.close();
        });
        dialog.Command4->click();
        EXPECT_TRUE(dialog.isVisible()) << "the search stays open";
        dialog.ChooseRow(0);
    });
    QString text;
    EXPECT_EQ(kvb::FindTiersDas2(text), qint32(platform::Val(value("SELECT NUM FROM TIERS WHERE REF='ALBERT'"))));
    kvbtest::WhenShownModal<kvb::DFindTiers>([](kvb::DFindTiers& dialog) {
        EXPECT_EQ(dialog.cboField->currentIndex(), kvb::FindTiersName) << "the field is kept";
        dialog.Command3->click();
    });
    // The text is set again before the second call, to a value that matches neither seeded row.
    text = "ZZZ";
    kvb::FindTiersDas2(text);
}

TEST_F(ThirdPartyDirectory, ALookupCreatesThroughTheDirectory)
{
    kvbtest::DialogScript dialogs;
    dialogs.AnswerMsgBox(platform::ui::vbYes, "Ce tiers n'existe pas. Voulez-vous le créer ?");
    kvbtest::WhenShownModal<kvb::FLTiers>([&](kvb::FLTiers& window) {
        type(window.Text1[kvb::TiersRef], "NOUVEAU");
        type(window.Text1[kvb::TiersName], "NOUVEAU TIERS");
        window.cmdEnregistrer->click();
    });
    // The number returned is that of the row saved inside the window, as the query on NOUVEAU
    // confirms.
    const qint32 num = kvb::FindTiersAskCreate("NOUV");
    EXPECT_GT(num, 0);
    EXPECT_EQ(value("SELECT NUM FROM TIERS WHERE REF='NOUVEAU'"), QString::number(num));

    dialogs.AnswerMsgBox(platform::ui::vbYes, "Ce tiers n'existe pas. Voulez-vous le créer ?");
    kvbtest::WhenShownModal<kvb::FLTiers>([](kvb::FLTiers& window) { window.close(); });
    // ZZZ matches no row, NOUVEAU included, so the question comes up a second time and needs its
    // own queued answer.
    EXPECT_EQ(kvb::FindTiersAskCreate("ZZZ"), 0) << "closed without saving";
}

} // namespace
