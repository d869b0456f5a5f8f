// The collection grid's cell editor in the dialog: a refused amount keeps it open with its
// message, Enter moves on the way the receipt is typed, "Imputer" opens it on the first line.
#include "tests/rents/ui/collection/collectionfixture.h"
#include "tests/support/dialogscript.h"
#include "tests/support/whenshownmodal.h"

namespace kvbtest {
namespace {

TEST_F(DRecuLTest, TheCellEditorChecksAndMovesOn)
{
    const qint32 lease = rentLease();
    addItem(lease, "L06", "Loyer 06/2026", 500);
    addItem(lease, "C06", "Charges 06/2026", 100);
    bool shown = false;
    WhenShownModal<kvb::DRecuL>([&](kvb::DRecuL& dialog) {
        shown = true;
        enter(dialog.Text1[0], "4111-000002");
        // "Imputer" opens the editor on the first line's "Ce reçu".
        dialog.Command3[2].click();
        EXPECT_FALSE(dialog.Text3->isHidden());
        EXPECT_EQ(dialog.editRow, 1);
        EXPECT_EQ(dialog.editCol, 3);
        {
            DialogScript dialogs;
            dialogs.AnswerMsgBox(platform::ui::vbOK, "Le montant imputable dans cette ligne ne peut pas dépasser 500,00.");
            enter(*dialog.Text3, "600");
            EXPECT_EQ(dialogs.Asked().at(0).title, QStringLiteral("Saisie incorrecte"));
        }
        EXPECT_FALSE(dialog.Text3->isHidden());
        EXPECT_EQ(dialog.editRow, 1);
        EXPECT_TRUE(dialog.MSFlexGrid2->item(0, 3)->text().isEmpty());
        // Accepted: past "Appel", which is filled, to the next line's code.
        enter(*dialog.Text3, "500");
        EXPECT_EQ(dialog.MSFlexGrid2->item(0, 3)->text(), "500,00");
        EXPECT_EQ(dialog.editRow, 2);
        EXPECT_EQ(dialog.editCol, 1);
        EXPECT_FALSE(dialog.Text3->isHidden());
        // A click on a line of the due notice's lease number opens nothing.
        emit dialog.MSFlexGrid2->cellClicked(0, 0);
        EXPECT_TRUE(dialog.Text3->isHidden());
        dialog.close();
    });
    commands.Run("MenuLoyer", int(kvb::rents::MenuLoyerItem::Encaissements));
    EXPECT_TRUE(shown);
}

} // namespace
} // namespace kvbtest

namespace kvbtest {
namespace {

TEST_F(DRecuLTest, LinesAddedAndDeletedByHand)
{
    const qint32 lease = rentLease();
    addItem(lease, "L06", "Loyer 06/2026", 500);
    WhenShownModal<kvb::DRecuL>([&](kvb::DRecuL& dialog) {
        enter(dialog.Text1[0], "4111-000002");
        EXPECT_TRUE(dialog.Command3[0].isEnabled());
        dialog.MenuLigne_Click(2);
        ASSERT_EQ(dialog.MSFlexGrid2->rowCount(), 2);
        EXPECT_EQ(dialog.Grid().lines[1].origine, "3");
        EXPECT_EQ(dialog.editRow, 2);
        EXPECT_EQ(dialog.editCol, 0);
        EXPECT_FALSE(dialog.Text3->isHidden());
        {
            DialogScript dialogs;
            dialogs.AnswerMsgBox(platform::ui::vbOK, "Ce numéro de bail ne correspond pas à ce locataire ou n'existe pas !");
            enter(*dialog.Text3, "2");
        }
        enter(*dialog.Text3, "1");
        EXPECT_EQ(dialog.Grid().lines[1].bail, "00001");
        EXPECT_EQ(dialog.Grid().lines[1].leaseKey, QString::number(lease));
        EXPECT_EQ(dialog.editCol, 1);
        enter(*dialog.Text3, "L06");
        enter(*dialog.Text3, "Travaux");
        EXPECT_EQ(dialog.Grid().lines[1].lib, "Travaux");
        EXPECT_EQ(dialog.editCol, 3);
        // A line of the due notice stays.
        emit dialog.MSFlexGrid2->cellClicked(0, 2);
        {
            DialogScript dialogs;
            dialogs.AnswerMsgBox(platform::ui::vbOK, "Cette ligne fait partie de l'avis d'échéance d'origine. Elle ne peut être supprimée !");
            dialog.MenuLigne_Click(7);
            EXPECT_EQ(dialogs.Asked().at(0).title, QStringLiteral("Supprimer"));
        }
        EXPECT_EQ(dialog.MSFlexGrid2->rowCount(), 2);
        emit dialog.MSFlexGrid2->cellClicked(1, 2);
        dialog.MenuLigne_Click(7);
        EXPECT_EQ(dialog.MSFlexGrid2->rowCount(), 1);
        EXPECT_EQ(dialog.editRow, 1);
        dialog.close();
    });
    commands.Run("MenuLoyer", int(kvb::rents::MenuLoyerItem::Encaissements));
}

TEST_F(DRecuLTest, AFarmAdvanceAddsItsLine)
{
    const qint32 farmer = addAccount("4113", "000007", "DURAND LUC");
    db.Execute("INSERT INTO BAILFERM (NOBAIL, NUMLOC, NUMPROP, NINI, PERFACT, MOISFACT) VALUES ('00003', ?, ?, 1, 0, '11')",
               {farmer, owner});
    const qint32 lease = lastNum("BAILFERM");
    addItem(lease, "F2026AB", "Fermage 2026", 800, "APPELSFERM");
    WhenShownModal<kvb::DRecuL>([&](kvb::DRecuL& dialog) {
        enter(dialog.Text1[0], "4113-000007");
        enter(dialog.Text1[1], "100");
        dialog.MenuSousLigne_Click("00003\tA06/2026\tACOMPTE FERMAGE 2026\t100,00");
        ASSERT_EQ(dialog.Grid().lines.size(), 2u);
        const kvb::rents::AllocationLine& line = dialog.Grid().lines[1];
        EXPECT_EQ(line.leaseKey, QString::number(lease));
        EXPECT_EQ(line.ceRecu, "100,00");
        EXPECT_EQ(dialog.editCol, 2);
        EXPECT_FALSE(dialog.Text3->isHidden());
        EXPECT_EQ(dialog.lLot->text(), "00003 - DUPONT JEAN");
        // An advance on a lease that is not the tenant's goes at once.
        {
            DialogScript dialogs;
            dialogs.AnswerMsgBox(platform::ui::vbOK, "Ce numéro de bail ne correspond pas à ce locataire ou n'existe pas !");
            dialog.MenuSousLigne_Click("00099\tA06/2026\tACOMPTE FERMAGE 2026\t100,00");
        }
        EXPECT_EQ(dialog.Grid().lines.size(), 2u);
        dialog.close();
    });
    commands.Run("MenuFerm", kvb::rents::MenuFermEncaissement);
}

} // namespace
} // namespace kvbtest
