// The collection dialog's posting offscreen: from "Loyers" ▸ "Encaissements...", a cheque receipt
// posted with "Imprimer reçu" runs the receipt print limited to receipts, then "Annulation reçu..."
// loads it back negated and posting it leaves the tenant as before; a failure keeps the receipt.
#include "accounts/records/classtable.h"
#include "core/commands/menurequests.h"
#include "core/users/currentuser.h"
#include "rents/collection/receiptaddress.h"
#include "rents/ui/drecul.h"
#include "rents/ui/rentmenucommands.h"
#include "tests/core/questionscript.h"
#include "tests/rents/collection/collectionpostingfixture.h"
#include "tests/support/dialogscript.h"
#include "tests/support/faultinjection.h"
#include "tests/support/popupchoice.h"
#include "tests/support/whenshownmodal.h"

#include <QTest>
#include <gtest/gtest.h>

namespace kvbtest {
namespace {

class DRecuLPostingTest : public CollectionPostingTest {
protected:
    void SetUp() override
    {
        CollectionPostingTest::SetUp();
        kvb::SetClassesAux({{"41110000", "LOCATAIRES", 1}, {"41120000", "PROPRIETAIRES", 2}});
        kvb::rents::RegisterMenuCommands(commands, {.wentToDraft = [](const QString&) { return false; }});
        commands.Add(QStringLiteral("MenuCompta"), 4, [this](int) { prints << kvb::PendingMenuRequests().receiptsOnly; });
        db.Execute("UPDATE BAIL SET JUSTIFASSU=2, JUSTIFENTRETIEN=2");
        savedUser = kvb::CurrentUser();
        kvb::SetAdministratorWithoutLogin();
    }
    void TearDown() override
    {
        kvb::CurrentUser() = savedUser;
        kvb::SetClassesAux({});
        CollectionPostingTest::TearDown();
    }

    void openCollection(const std::function<void(kvb::DRecuL&)>& work)
    {
        bool shown = false;
        WhenShownModal<kvb::DRecuL>([&](kvb::DRecuL& dialog) {
            shown = true;
            work(dialog);
            dialog.close();
        });
        commands.Run("MenuLoyer", int(kvb::rents::MenuLoyerItem::Encaissements));
        EXPECT_TRUE(shown);
    }

    // The text typed into a box and validated with Enter, as the user does.
    static void enter(QLineEdit& box, const QString& text)
    {
        box.setFocus();
        box.setText(text);
        QTest::keyClick(&box, Qt::Key_Return);
    }

    static void typeTenant(kvb::DRecuL& dialog)
    {
        enter(dialog.Text1[0], "4111-000002");
    }

    QStringList balances() { return QueryRows(db, "SELECT NUM, Round(CREDIT-DEBIT, 2) FROM CPT ORDER BY NUM"); }

    kvb::MenuCommands commands;
    QList<bool> prints;
    kvb::CurrentUserRecord savedUser;
};

TEST_F(DRecuLPostingTest, PostedPrintedThenCancelled)
{
    const QStringList before = balances();
    openCollection([&](kvb::DRecuL& dialog) {
        typeTenant(dialog);
        enter(dialog.Text1[1], "*");
        ASSERT_EQ(dialog.Text1[1].text(), "810,00");
        dialog.Check2->setChecked(true);
        dialog.Command1[0].click();
        EXPECT_EQ(dialog.sNoEcrPrec, "1");
        EXPECT_EQ(dialog.gNumLoc(), 0); // ready for the next receipt
        EXPECT_EQ(QueryRows(db, "SELECT LCR, NOECR FROM LCR"), QStringList("R|1"));

        typeTenant(dialog);
        QuestionScript questions;
        questions.SetItems("Combo1(3)", {"R - Ecr. 000001"});
        questions.Answer(15, 1, {{"Combo1(3)", "R - Ecr. 000001"}});
        dialog.Command3[1].click();
        EXPECT_EQ(dialog.numEcrAnnul, 1);
        EXPECT_EQ(dialog.Text1[1].text(), "-810,00");
        EXPECT_EQ(dialog.lTotCeRecu->text(), "-810,00 ");
        dialog.Check2->setChecked(false);
        dialog.Command1[0].click();
    });
    EXPECT_EQ(prints, QList<bool>({true}));
    EXPECT_FALSE(kvb::PendingMenuRequests().receiptsOnly);
    EXPECT_EQ(balances(), before);
    EXPECT_TRUE(QueryRows(db, "SELECT NUM FROM LCR").isEmpty());
}

TEST_F(DRecuLPostingTest, AFailedPostingKeepsTheReceipt)
{
    InjectFault(db, "BEFORE INSERT ON LCR");
    openCollection([&](kvb::DRecuL& dialog) {
        typeTenant(dialog);
        enter(dialog.Text1[1], "810*");
        DialogScript dialogs;
        dialogs.AnswerMsgBox(platform::ui::vbOK, "Le reçu n'a pas été comptabilisé, rien n'a été enregistré");
        dialog.Command1[0].click();
        EXPECT_EQ(dialog.gNumLoc(), tenant);
        EXPECT_EQ(dialog.Text1[1].text(), "810,00");
        EXPECT_EQ(dialog.lTotCeRecu->text(), "810,00 ");
    });
    DropFault(db);
    EXPECT_TRUE(QueryRows(db, "SELECT NUM FROM ECR").isEmpty());
}

TEST_F(DRecuLPostingTest, NotWhollyAllocatedOrWithoutTenant)
{
    openCollection([&](kvb::DRecuL& dialog) {
        DialogScript dialogs;
        dialogs.AnswerMsgBox(platform::ui::vbOK, "Le montant du reçu n'est pas ventilé en totalité !");
        enter(dialog.Text1[1], "100");
        dialog.Command1[0].click();
        dialogs.AnswerMsgBox(platform::ui::vbOK, "Le locataire est obligatoire !")
            .AnswerMsgBox(platform::ui::vbOK, "Le compte propriétaire n'est pas défini dans ce bail !");
        enter(dialog.Text1[1], "0");
        dialog.Command1[0].click();
    });
    EXPECT_TRUE(QueryRows(db, "SELECT NUM FROM ECR").isEmpty());
}

TEST_F(DRecuLPostingTest, AddressMenuOfThoseAttachedToTheTenant)
{
    db.Execute("INSERT INTO INTERV (ADR1, ADR2, CP, LOC, IFONCTION, IFU_BENEF) VALUES ('DUPONT & FILS', '2 RUE HAUTE', '75002', 'PARIS', 12, 0)");
    const qint32 guarantor = lastNum("INTERV");
    db.Execute("INSERT INTO INTERV (ADR1, IFONCTION, IFU_BENEF) VALUES ('BENEFICIAIRE', 0, 1)");
    const qint32 beneficiary = lastNum("INTERV");
    for (qint32 party : {guarantor, beneficiary})
        db.Execute("INSERT INTO CPTINTERV (NUMINTERV, NUMCPT) VALUES (?, ?)", {party, tenant});
    const kvb::rents::ReceiptAddressMenu menu = kvb::rents::ReceiptAddressItems(tenant, "M. MARTIN\t1 RUE BASSE\t\t\t75001 PARIS\t");
    ASSERT_EQ(menu.items.size(), 2u);
    EXPECT_TRUE(menu.separatorVisible);
    EXPECT_EQ(menu.items[0].caption, "DUPONT && FILS (caution - dépôt de garantie)");
    EXPECT_EQ(menu.items[0].tag, "DUPONT & FILS\t2 RUE HAUTE\t\t\t75002 PARIS");
    EXPECT_EQ(menu.items[1].caption, "M. MARTIN");
    EXPECT_TRUE(kvb::rents::ReceiptAddressItems(owner, "\t\t\t\t\t").items.empty());
    EXPECT_FALSE(kvb::rents::ReceiptAddressItems(owner, "\t\t\t\t\t").separatorVisible);
}

} // namespace
} // namespace kvbtest

namespace kvbtest {
namespace {

TEST_F(DRecuLPostingTest, CommentsAndTheAddressChosenGoOnTheReceipt)
{
    db.Execute("INSERT INTO INTERV (ADR1, ADR2, CP, LOC, IFONCTION, IFU_BENEF) VALUES ('DUPONT & FILS', '2 RUE HAUTE', '75002', 'PARIS', 1, 0)");
    db.Execute("INSERT INTO CPTINTERV (NUMINTERV, NUMCPT) VALUES (?, ?)", {lastNum("INTERV"), tenant});
    openCollection([&](kvb::DRecuL& dialog) {
        typeTenant(dialog);
        {
            QuestionScript questions;
            questions.Answer(29, 1, {{"Text1(48)", "Loyer de juin"}, {"Text1(49)", "Merci"}});
            questions.Answer(29, 0, {{"Text1(48)", "abandonné"}});
            dialog.Command1[3].click();
            dialog.Command1[3].click(); // cancelled: the lines stay
        }
        EXPECT_EQ(dialog.sComment[0], "Loyer de juin");
        EXPECT_EQ(dialog.sComment[1], "Merci");
        QStringList offered;
        WhenPopupShown(offered, "DUPONT && FILS (caution)");
        dialog.Command1[2].click();
        EXPECT_EQ(offered, QStringList({"Fermer ce menu", "Adresse tiers...", "DUPONT && FILS (caution)"}));
        enter(dialog.Text1[1], "810*");
        dialog.Command1[0].click();
    });
    EXPECT_EQ(QueryRows(db, "SELECT REM12345, ADR1, ADR2, ADR5 FROM LCR"),
              QStringList("Loyer de juin\r\nMerci\r\n\r\n\r\n|DUPONT & FILS|2 RUE HAUTE|75002 PARIS"));
}

} // namespace
} // namespace kvbtest

namespace kvbtest {
namespace {

TEST_F(DRecuLPostingTest, AnnulerStartsAgainOrCloses)
{
    bool closed = false;
    WhenShownModal<kvb::DRecuL>([&](kvb::DRecuL& dialog) {
        typeTenant(dialog);
        enter(dialog.Text1[1], "810*");
        dialog.CancelButton->click(); // a tenant loaded: the dialog starts again
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(dialog.gNumLoc(), 0);
        EXPECT_EQ(dialog.MSFlexGrid2->rowCount(), 0);
        dialog.CancelButton->click(); // none: it closes
        closed = !dialog.isVisible();
    });
    commands.Run("MenuLoyer", int(kvb::rents::MenuLoyerItem::Encaissements));
    EXPECT_TRUE(closed);
    EXPECT_TRUE(QueryRows(db, "SELECT NUM FROM ECR").isEmpty());
}

} // namespace
} // namespace kvbtest
