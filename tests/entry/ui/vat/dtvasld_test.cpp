// "Solde comptes TVA..." of the automatic entries, from its menu over the entry window: one "Ok"
// writes the VAT entries and the payment into the grid and closes the dialog.
#include "core/records/prefs/prefs.h"
#include "entry/ui/vat/dtvasld.h"
#include "tests/entry/autoentries/profitlossoffice.h"
#include "tests/entry/ui/autoentries/autoentryfixture.h"
#include "tests/support/whenshownmodal.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

class DTvaSldTest : public kvbtest::ProfitLossOffice<kvbtest::AutoEntryTest> {
protected:
    void SetUp() override
    {
        ProfitLossOffice::SetUp();
        addAccount("", "44550000", "TVA A PAYER");
        kvb::WritePref(kvb::Pref::DateComptable, "15/04/2024");
        kvb::WritePref(kvb::Pref::JlCompteOffice, "12");
        db.Execute("UPDATE CPT SET CREDIT=300 WHERE NCPT='44571200'");
        db.Execute("UPDATE CPT SET CREDIT=45.5 WHERE NCPT='44571201'");
    }
};

TEST_F(DTvaSldTest, TheVatEntriesAndThePaymentLandInTheGrid)
{
    const QString n = QString::number(window->Model().Grid().typing.noEcr);
    bool shown = false;
    kvbtest::WhenShownModal<kvb::DTvaSld>([&](kvb::DTvaSld& dialog) {
        shown = true;
        EXPECT_EQ(dialog.Caption(), "Solde comptes TVA");
        EXPECT_EQ(dialog.Option1[0].text(), "04/2024");
        EXPECT_EQ(dialog.Option1[1].text(), "03/2024");
        EXPECT_EQ(dialog.Text1[0].text(), "44571200");
        EXPECT_EQ(dialog.Label4[0].text(), "300,00");
        EXPECT_EQ(dialog.Text1[7].text(), "300,00");
        // The month before: the odd month's account.
        dialog.Option1[1].click();
        EXPECT_EQ(dialog.Text1[0].text(), "44571201");
        EXPECT_EQ(dialog.Label4[4].text(), "45,50");
        EXPECT_EQ(dialog.Text1[7].text(), "46,00");
        dialog.Check1->click();
        EXPECT_EQ(dialog.Text1[5].text(), "12");
        dialogs.AnswerMsgBox(platform::ui::vbOK, "La pièce est obligatoire !");
        dialog.Command1[0].click();
        EXPECT_TRUE(dialog.isVisible());
        dialog.Text1[6].setText("b1");
        dialog.Command1[0].click();
        EXPECT_FALSE(dialog.isVisible());
    });
    ASSERT_TRUE(commands.Run("MenuMakro", 11));
    ASSERT_TRUE(shown);
    const QStringList lines = gridLines();
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[0], n + "|00|44571201|A 445500 - TVA COLLECTEE 03/2024|-45,50");
    EXPECT_EQ(lines[1], n + "|00|44550000|DE 44571201 - TVA COLLECTEE 03/2024|45,50");
    EXPECT_TRUE(lines[2].endsWith("|12|44550000|REGLEMENT TVA 03/2024|-46,00")) << lines[2].toStdString();
}

TEST_F(DTvaSldTest, AnAccountNumberTwoAccountsAnswerFillsNothing)
{
    addAccount("", "44571200", "TVA COLLECTEE BIS");
    kvbtest::WhenShownModal<kvb::DTvaSld>([&](kvb::DTvaSld& dialog) {
        EXPECT_EQ(dialog.Text1[0].text(), "44571200");
        EXPECT_EQ(dialog.Label2[0].text(), "");
        EXPECT_EQ(dialog.Label4[0].text(), "");
        dialog.Command1[0].click();
        EXPECT_FALSE(dialog.isVisible());
    });
    ASSERT_TRUE(commands.Run("MenuMakro", 11));
    EXPECT_TRUE(window->Model().Grid().lines.empty());
}

TEST_F(DTvaSldTest, CancelWritesNothing)
{
    kvbtest::WhenShownModal<kvb::DTvaSld>([&](kvb::DTvaSld& dialog) { dialog.Command1[2].click(); });
    ASSERT_TRUE(commands.Run("MenuMakro", 11));
    EXPECT_TRUE(window->Model().Grid().lines.empty());
}

} // namespace
