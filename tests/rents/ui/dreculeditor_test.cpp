// The collection grid's cell editor in the dialog: a refused amount keeps it open with its
// message, Enter moves on the way the receipt is typed, "Imputer" opens it on the first line.
#include "tests/rents/ui/collectionfixture.h"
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
