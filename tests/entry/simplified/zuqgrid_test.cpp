// The grid of a multiple operation: the side the second line fixes, the account common to the
// first line, the dropped empty last line and the operations it posts.
#include "core/settings/amountsettings.h"
#include "entry/simplified/zuqgrid.h"

#include <gtest/gtest.h>

namespace {

using kvb::ZuqGrid;
namespace col = kvb::zuqcol;

// Row 0 is not an operation line: Rows() counts it, yet Operations() returns nothing for it, so
// the first line typed is row 1. Each test starts with that line complete and adds the later ones
// itself.
class ZuqGridTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        kvb::SetAmountFormat(QStringLiteral("##,###,###,##0.00"));
        // Line 1: 51210000 (NUM 1) debited, 4110-000123 (NUM 2) credited, 300.
        set(1, col::Debit, 1, "51210000");
        set(1, col::Credit, 2, "4110-000123");
        grid.SetText(1, col::Amount, "300,00");
        grid.SetText(1, col::Label, "ENCAISSEMENT");
        grid.SetPiece("R000012");
    }

    bool set(int row, int column, qint32 num, const QString& code)
    {
        while (row >= grid.Rows())
            grid.AddRow();
        QString message;
        const bool accepted = grid.SetAccount(row, column, num, code, 0, message);
        messages << message;
        return accepted;
    }

    ZuqGrid grid;
    QStringList messages;
};

TEST_F(ZuqGridTest, TheSecondLineFixesTheSideOfTheLaterLines)
{
    set(3, col::Credit, 5, "4110-000125");
    set(2, col::Credit, 2, "4110-000123"); // the first line's credit account
    EXPECT_TRUE(set(2, col::Debit, 4, "51300000"));
    EXPECT_EQ(grid.Num(2, col::Credit), 0);
    EXPECT_EQ(grid.Text(2, col::Credit), QString());
    // The third line's credit account moved across to the debit side.
    EXPECT_EQ(grid.Num(3, col::Debit), 5);
    EXPECT_EQ(grid.Text(3, col::Debit), QString("4110-000125"));
    EXPECT_EQ(grid.Num(3, col::Credit), 0);
}

TEST_F(ZuqGridTest, ALaterLineMustShareAnAccountWithTheFirst)
{
    set(2, col::Debit, 4, "51300000");
    grid.SetText(2, col::CreditNum, "9");
    EXPECT_FALSE(set(2, col::Debit, 8, "51400000"));
    EXPECT_EQ(messages.last(), QString("Le compte débité ou le compte crédité de cette ligne doit être commun à un des "
                                       "comptes mouvementés à la première ligne."));
    EXPECT_EQ(grid.Num(2, col::Debit), 0);
    // With the first line's credit account back in place, the very call refused above is accepted.
    grid.SetText(2, col::CreditNum, "2");
    EXPECT_TRUE(set(2, col::Debit, 8, "51400000"));
}

TEST_F(ZuqGridTest, TheLinesPostAgainstTheFirstLinesAccountsAndAnEmptyLastLineIsDropped)
{
    set(2, col::Credit, 7, "4110-000124");
    grid.SetText(2, col::Amount, "50,00");
    grid.SetText(2, col::Label, "ENCAISSEMENT DURAND");
    grid.SetText(2, col::Vat, "1");
    grid.SetText(2, col::VatRate, "20,00");
    grid.SetText(2, col::VatAmount, "10,00");
    grid.SetText(2, col::VatDate, "16/03/2026");
    grid.SetPiece("R000012");
    grid.AddRow();
    ASSERT_EQ(grid.Rows(), 4);
    grid.DropEmptyLastLine();
    ASSERT_EQ(grid.Rows(), 3);

    const auto operations = grid.Operations();
    ASSERT_EQ(operations.size(), 2u);
    EXPECT_EQ(operations[0].debit, 1);
    EXPECT_EQ(operations[0].credit, 2);
    EXPECT_EQ(operations[0].amount, 300);
    EXPECT_FALSE(operations[0].vat);
    EXPECT_EQ(operations[1].debit, 1);
    EXPECT_EQ(operations[1].debitCode, QString("51210000"));
    EXPECT_EQ(operations[1].credit, 7);
    EXPECT_EQ(operations[1].piece, QString("R000012"));
    EXPECT_EQ(operations[1].label, QString("ENCAISSEMENT DURAND"));
    EXPECT_TRUE(operations[1].vat);
    EXPECT_EQ(operations[1].vatAmount, 10);
    EXPECT_FALSE(operations[1].inclusive);

    // The second line's balances: the bank of the first line, the second line's client.
    grid.SetText(1, col::DebitBalance, "1 000,00");
    grid.SetText(2, col::CreditBalance, "-20,00");
    const kvb::ZuqLineBalances shown = grid.Balances(2);
    EXPECT_EQ(shown.account[0], 1);
    EXPECT_EQ(shown.after[0], 650);
    EXPECT_EQ(shown.account[1], 7);
    EXPECT_EQ(shown.after[1], 30);
    EXPECT_EQ(shown.total, 350);
}

} // namespace
