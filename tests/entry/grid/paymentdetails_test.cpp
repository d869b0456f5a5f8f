// The payment details of a line and the "DE "/"A " mention they put in its label.
#include "core/records/prefs/prefs.h"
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
        hookDialog();
    }

    void hookDialog()
    {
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

TEST_F(PaymentDetailsTest, AnotherAccountReplacesTheMentionOfTheFormerPayee)
{
    db.Execute("UPDATE CPT SET JFC_NOM='Durand', BQ_BENEF='DURAND SARL' WHERE NUM=?", {client2});
    struct Case {
        QString amount;
        QString piece;
        QString labelTyped; // behind the mention the piece check wrote
        bool mentionOn;
        QString label;      // once the account became 4110-000124
        QStringList layouts;
    };
    const std::vector<Case> cases{
        {"150", "R", "HONORAIRES", true, "DE Durand - HONORAIRES", {"RC.TXT", "RC.TXT"}},
        {"-40", "V", "REMBOURSEMENT", true, "A DURAND SARL - REMBOURSEMENT", {"VIREMENT", "VIREMENT"}},
        {"-40", "M", "LISTE", true, "LISTE", {"VIREMENT", "VIREMENT"}},
        {"150", "R", "HONORAIRES", false, "HONORAIRES", {"RC.TXT", "RC.TXT"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.amount + " " + c.piece).toStdString());
        kvb::WritePref(kvb::Pref::MentionDeOuA, c.mentionOn ? "1" : "0");
        makeGrid(false);
        hookDialog();
        layouts.clear();
        if (c.amount.startsWith('-'))
            dialogs.AnswerMsgBox(platform::ui::vbYes, "Confirmez-vous l'opération ?");
        type({"12", "4110-000123", c.amount, c.piece});
        ASSERT_EQ(focus(), kvb::EntryCell::Label);
        grid->SetText(0, kvb::EntryCell::Label, grid->Line(0).colLib + c.labelTyped);
        grid->SetFocus(0, kvb::EntryCell::Account);
        type({"4110-000124"});
        EXPECT_EQ(grid->Line(0).numCpt, client2);
        EXPECT_EQ(grid->Line(0).colLib, c.label);
        EXPECT_EQ(layouts, c.layouts);
        EXPECT_EQ(focus(), kvb::EntryCell::Amount);
    }
}

} // namespace
