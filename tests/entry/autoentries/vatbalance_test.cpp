// The VAT account balance without its window: the accounts of the month's parity, the month-end
// balances, "Montant" rounded to the unit and the entries it appends.
#include "core/records/prefs/prefs.h"
#include "entry/autoentries/vatbalance.h"
#include "tests/entry/autoentries/profitlossoffice.h"
#include "tests/entry/postingdbfixture.h"

#include <gtest/gtest.h>

namespace {

// Amounts are signed as in the books: a positive MT is a credit, a negative one a debit. SetUp
// gives the odd-month VAT accounts a starting total each, and the tests build on those two
// figures.
class VatBalanceTest : public kvbtest::ProfitLossOffice<kvbtest::PostingDbTest> {
protected:
    // The base SetUp must run first: it creates the VAT accounts that the two lookups by NCPT
    // below search for. The totals are written straight into CPT with no ECR line behind them, so
    // a test that adds lines has to adjust the totals itself.
    void SetUp() override
    {
        ProfitLossOffice::SetUp();
        payable = addAccount("", "44550000", "TVA A PAYER");
        collected = number("SELECT NUM FROM CPT WHERE NCPT='44571201'");
        deductible = number("SELECT NUM FROM CPT WHERE NCPT='44566201'");
        db.Execute("UPDATE CPT SET CREDIT=234.56 WHERE NUM=?", {collected});
        db.Execute("UPDATE CPT SET DEBIT=100 WHERE NUM=?", {deductible});
    }

    // Writes the line alone and leaves the CPT totals as they were. AVANCE 0 makes it an ordinary
    // line.
    void addLine(qint32 noEcr, qint32 num, const QDate& date, double mt)
    {
        db.Execute("INSERT INTO ECR (NOECR, NUMCPT, NUMJRL, DATE, MT, AVANCE) VALUES (?, ?, ?, ?, ?, 0)",
                   {noEcr, num, bank, date, mt});
    }

    // One string per line, in the order journal|account|entry number|piece|label|amount, so that a
    // failure shows whole lines.
    static QStringList texts(const std::vector<kvb::PostingLine>& lines)
    {
        QStringList made;
        for (const kvb::PostingLine& line : lines)
            made += QStringList{line.colJl, line.colCpt, QString::number(line.noEcr), line.colPiece, line.colLib, line.colMt}
                        .join('|');
        return made;
    }

    const QDate march{2024, 3, 31};
    qint32 payable = 0, collected = 0, deductible = 0;
};

// A seven-digit parameter takes 1 for an odd month and 0 for an even one. A shorter one is first
// filled with zeros to seven: 44571 gives 4457100, then 44571001 in March. A full eight-digit
// account is kept whatever the month.
TEST(VatBalanceAccounts, FollowTheParityOfTheMonth)
{
    const struct {
        const char* parameter;
        QDate monthEnd;
        const char* account;
    } cases[] = {
        {"4457120", {2024, 3, 31}, "44571201"}, {"4457120", {2024, 4, 30}, "44571200"},
        {"44571", {2024, 3, 31}, "44571001"},   {"44571234", {2024, 3, 31}, "44571234"},
        {"44571234", {2024, 4, 30}, "44571234"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(kvb::VatBalance::RowAccount(c.parameter, c.monthEnd), c.account) << c.parameter;
    // The second argument counts months back; February 2024 ends on the 29th.
    EXPECT_EQ(kvb::VatBalance::MonthEnd({2024, 3, 15}, 0), QDate(2024, 3, 31));
    EXPECT_EQ(kvb::VatBalance::MonthEnd({2024, 3, 15}, 1), QDate(2024, 2, 29));
}

TEST_F(VatBalanceTest, LaterLinesComeOffSaveTheOpeningEntryOfAReopenedYear)
{
    // The total of 1284.56 set below is 234.56 plus these two April lines. Taking both off gives
    // 234.56 again; keeping entry 1 gives 1234.56. Entry 1 is kept only when the reopening date
    // falls after the month end, so 31/03/2024 itself does not keep it.
    addLine(40, collected, {2024, 4, 10}, 50);
    addLine(1, collected, {2024, 4, 20}, 1000);
    db.Execute("UPDATE CPT SET CREDIT=1284.56 WHERE NUM=?", {collected});
    const struct {
        const char* reopening;
        double balance;
    } cases[] = {{"", 234.56}, {"01/04/2024", 1234.56}, {"31/03/2024", 234.56}};
    for (const auto& c : cases) {
        kvb::WritePref(kvb::Pref::DateReouvertureExercice, c.reopening);
        EXPECT_NEAR(kvb::VatBalance::MonthEndBalance(collected, march), c.balance, 0.001) << c.reopening;
    }
}

TEST_F(VatBalanceTest, TheAmountIsRoundedToTheUnitAndTheEntriesCarryEachAccountOver)
{
    kvb::VatBalance balance;
    balance.Compute(march);
    // Row 0 is the collected VAT and row 1 the deductible. Row 2 has no account here, hence its
    // num of 0. Row 4 holds the difference, 234.56 - 100 = 134.56, which Amount rounds to 135,00.
    EXPECT_EQ(balance.Rows()[0].account, "44571201");
    EXPECT_NEAR(balance.Rows()[1].value, 100, 0.001);
    EXPECT_EQ(balance.Rows()[2].num, 0);
    EXPECT_NEAR(balance.Rows()[4].value, 134.56, 0.001);
    EXPECT_EQ(balance.Amount(), "135,00");
    EXPECT_EQ(balance.OkRefusal(), "");
    kvb::WritePref(kvb::Pref::NumeroSiret, "12345678900011");
    // Each transfer empties a VAT account into 44550000 under one entry number. The payable
    // account is left with 234.56 - 100 = 134.56 in credit, and the payment of 135,00 turns that
    // into a debit of 0.44. The payment is entry 10, not 9. A bare V piece puts the Siret in its
    // label.
    EXPECT_EQ(texts(balance.Lines(7, {true, "12", "V", balance.Amount()})),
              (QStringList{"00|44571201|7||A 445500 - TVA COLLECTEE 03/2024|-234,56",
                           "00|44550000|7||DE 44571201 - TVA COLLECTEE 03/2024|234,56",
                           "00|44566201|8||A 445500 - TVA DEDUCTIBLE 03/2024|100,00",
                           "00|44550000|8||DE 44566201 - TVA DEDUCTIBLE 03/2024|-100,00",
                           "12|44550000|10|V|12345678900011 - 03/2024|-135,00"}));
    // Another piece keeps the plain label; no automatic payment, no payment line.
    EXPECT_EQ(texts(balance.Lines(7, {true, "12", "V0000035", "135,00"})).last(),
              "12|44550000|10|V0000035|REGLEMENT TVA 03/2024|-135,00");
    EXPECT_EQ(balance.Lines(7, {false, "12", "V", "135,00"}).size(), 4u);
}

TEST_F(VatBalanceTest, ABalanceUnderACentWritesNothingAndAMissingPayableAccountRefusesOk)
{
    db.Execute("UPDATE CPT SET CREDIT=0.004 WHERE NUM=?", {collected});
    db.Execute("UPDATE CPT SET DEBIT=0 WHERE NUM=?", {deductible});
    kvb::VatBalance balance;
    balance.Compute(march);
    EXPECT_TRUE(balance.Lines(7, {false, "", "", balance.Amount()}).empty());
    db.Execute("DELETE FROM CPT WHERE NUM=?", {payable});
    // Compute runs again so that the refusal reflects the deleted account.
    balance.Compute(march);
    EXPECT_EQ(balance.OkRefusal(), "Le compte 44550000 n'existe pas !");
}

// ValidPiece rewrites its argument: " l'12 " loses its blanks and apostrophe, goes to upper case
// and has its number filled to seven digits. A bare L needs the cheque address and a bare V the
// bank details, whereas a numbered L passes without the address.
TEST_F(VatBalanceTest, PaymentPiecesNeedThePayeeOfThePayableAccount)
{
    kvb::VatBalance balance;
    balance.Compute(march);
    const struct {
        const char* typed;
        const char* piece;
        const char* refusal;
    } cases[] = {
        {" l'12 ", "L0000012", ""},
        {"", "", "La pièce est obligatoire !"},
        {"L", "L", "Veuillez compléter, dans le compte 44550000, l'adresse du chèque !"},
        {"V", "V", "Veuillez compléter, dans le compte 44550000, les coordonnées bancaires !"},
        {"B", "B", ""},
    };
    for (const auto& c : cases) {
        QString piece = c.typed;
        EXPECT_EQ(balance.ValidPiece(piece), QString::fromUtf8(c.refusal)) << c.typed;
        EXPECT_EQ(piece, c.piece);
    }
    QString journal = "12";
    EXPECT_EQ(kvb::VatBalance::ValidJournal(journal), "");
    journal = "70";
    EXPECT_EQ(kvb::VatBalance::ValidJournal(journal), "Ce journal n'existe pas ou n'est pas un financier");
}

} // namespace
