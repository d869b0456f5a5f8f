// The payment details of a line and the "DE "/"A " mention they put in its label.
#include "core/records/prefs.h"
#include "tests/entry/grid/entrygridfixture.h"

#include <gtest/gtest.h>

namespace {

class PaymentDetailsTest : public kvbtest::EntryGridTest {
protected:
    void SetUp() override
    {
        EntryGridTest::SetUp();
        kvb::WritePref(kvb::Pref::MentionDeOuA, "1");
        db.Execute("UPDATE CPT SET JFC_NOM='DUPONT', BQ_BENEF='DUPONT SA' WHERE NUM=?", {client});
        grid->Hooks().paymentDetails = [this](kvb::PostingLine& line, const QString& layout, QString&) {
            layouts << layout;
            if (!payee.isEmpty())
                line.sAdr[0] = payee;
            return confirm;
        };
    }

    QStringList layouts;
    QString payee;
    bool confirm = true;
};

TEST_F(PaymentDetailsTest, ReceiptMentionIsReplacedNotRepeated)
{
    type({"12", "4110-000123", "150", "R"});
    EXPECT_EQ(layouts, QStringList{"RC.TXT"});
    EXPECT_EQ(grid->Line(0).colLib, QString("DE DUPONT - "));
    EXPECT_EQ(grid->Line(0).bInfo, -1);

    grid->Line(0).colLib = "DE DUPONT - HONORAIRES";
    payee = "MARTIN";
    ASSERT_TRUE(grid->FSaisieGetInfoLCR(0, "RC.TXT"));
    EXPECT_EQ(grid->Line(0).colLib, QString("DE MARTIN - HONORAIRES"));

    grid->Line(0).colLib = "HY/HONORAIRES";
    ASSERT_TRUE(grid->FSaisieGetInfoLCR(0, "RC.TXT"));
    EXPECT_EQ(grid->Line(0).colLib, QString("HY/DE MARTIN - HONORAIRES"));
}

TEST_F(PaymentDetailsTest, TransferNamesTheBeneficiaryAndACancelEmptiesThePiece)
{
    dialogs.AnswerMsgBox(platform::ui::vbYes, "devient débiteur de 40€. Confirmez-vous l'opération ?");
    type({"12", "4110-000123", "-40", "V"});
    EXPECT_EQ(layouts, QStringList{"VIREMENT"});
    EXPECT_EQ(grid->Line(0).colLib, QString("A DUPONT SA - "));

    confirm = false;
    grid->SetFocus(0, kvb::EntryCell::Piece);
    type({"V"});
    EXPECT_EQ(grid->Line(0).colPiece, QString());
    EXPECT_EQ(focus(), kvb::EntryCell::Piece);
}

} // namespace
