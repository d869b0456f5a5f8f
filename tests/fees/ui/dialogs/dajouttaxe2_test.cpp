/*
 * Checks the small dialog that asks for the label and the kind of a line to add to a fee. A script
 * is queued first, then AskAddToFee opens the dialog and returns only once the script has closed
 * it, so the answer is read last.
 */
#include "fees/ui/dialogs/dajouttaxe2.h"
#include "tests/fees/tariff/tariffschemafixture.h"
#include "tests/support/whenshownmodal.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using DAjoutTaxe2Test = kvbtest::TariffSchemaTest;

TEST_F(DAjoutTaxe2Test, TheLabelAndTheKindComeBackOnOk)
{
    kvbtest::WhenShownModal<kvb::DAjoutTaxe2>([](kvb::DAjoutTaxe2& dialog) {
        EXPECT_EQ(dialog.Caption(), QStringLiteral("Ajouter dans la taxe"));
        EXPECT_EQ(dialog.Text1_1.text(), QStringLiteral("VIREMENT RECU DE LA BANQUE")) << "the first 26 characters";
        // The whole label is selected, so the first key typed replaces it.
        EXPECT_EQ(dialog.Text1_1.selectedText(), dialog.Text1_1.text());
        // Option 0 is the treasury kind, which comes back as answer.treasury.
        dialog.Option1[0]->click();
        dialog.Command1[0]->click();
    });
    kvb::AddToFeeAnswer answer;
    ASSERT_TRUE(kvb::AskAddToFee(QStringLiteral("VIREMENT RECU DE LA BANQUE DE FRANCE"), answer));
    EXPECT_EQ(answer.label, QStringLiteral("VIREMENT RECU DE LA BANQUE"));
    EXPECT_TRUE(answer.treasury);
}

TEST_F(DAjoutTaxe2Test, ABlankLabelKeepsTheDialogAndAnnulerAnswersNothing)
{
    kvbtest::WhenShownModal<kvb::DAjoutTaxe2>([](kvb::DAjoutTaxe2& dialog) {
        dialog.Text1_1.clear();
        dialog.Command1[0]->click();
        EXPECT_TRUE(dialog.isVisible()) << "Ok refused with a blank label";
        QTest::keyClick(&dialog.Text1_1, Qt::Key_Return);
        EXPECT_TRUE(dialog.Text1_1.text().isEmpty()) << "Enter types nothing";
        dialog.Command1[1]->click();
    });
    kvb::AddToFeeAnswer answer;
    EXPECT_FALSE(kvb::AskAddToFee(QStringLiteral("FRAIS"), answer));
    // A cancelled dialog leaves the caller's answer as it was, here still empty.
    EXPECT_TRUE(answer.label.isEmpty());
}

} // namespace
