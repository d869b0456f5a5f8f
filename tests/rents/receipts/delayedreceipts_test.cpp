/*
 * Runs the remittance of delayed receipts on the fixture's database and compares the rows it
 * leaves with exact expected ones. A due receipt credits the owner and debits the tenant, then
 * fees, VAT, CRPCEN and insurance lines follow with an invoice, and the RECUDELAI row goes; a
 * receipt that cannot be matched or remitted must stay there with nothing posted. The table-driven
 * database tests wrap each run in rolledBack, so a case never sees the writes of the one before.
 * The last test needs no database and checks the arithmetic of fee bases and co-owner shares.
 */
#include "rents/receipts/delayedreceipts.h"
#include "rents/receipts/feebases.h"

#include "core/workstation/posts/lockfile.h"
#include "tests/core/currencysettingsguard.h"
#include "tests/rents/receipts/delayedreceiptsfixture.h"
#include "tests/support/faultinjection.h"
#include "tests/support/qstringprint.h"

#include <gtest/gtest.h>

namespace {

using kvbtest::DelayedReceiptsTest;

QString n(qint32 num)
{
    return QString::number(num);
}

// The tenant paid 810, but only rent and charges reach the owner: the 10 of reminder fees stay on
// the tenant's account, hence the debit of 800.
TEST_F(DelayedReceiptsTest, ReceiptRemittedWithFeesVatAndCrpcen)
{
    const kvb::DelayedReceiptsRun run = kvb::TraiteRecuDelai(false);
    EXPECT_EQ(run.remitted, 1);
    EXPECT_TRUE(run.log.isEmpty());
    const QString o = n(owner);
    // The receipt is entry 5, so the run's entries start at 6, and each of them sums to zero. Fees
    // are 7 % of 750 = 52,5 and 4 % of 50 = 2, together 54,5; VAT is 20 % of that, 10,9, and
    // CRPCEN 4 % of it, 2,18.
    EXPECT_EQ(written(), QStringList({
                             "6|" + o + "|41||LOYER JUIN de MARTIN PAUL|750|L06",
                             "6|" + o + "|41||CHARGES JUIN de MARTIN PAUL|50|C06",
                             "6|" + n(tenant) + "|41||Viré à 4112-000001 DUPONT JEAN|-800|",
                             "7|" + o + "|70|F00001|Honoraires de gestion : 7% sur 750,00|-52,5|HON",
                             "7|" + o + "|70|F00001|Honoraires de gestion : 4% sur 50,00|-2|HON",
                             "7|" + n(feeIncome) + "|70||De 4112-000001 DUPONT JEAN|54,5|",
                             "7|" + o + "|70|F00001|TVA 20,00 % SUR 54,50 FRF - honoraires|-10,9|HON",
                             "7|" + n(vat) + "|70||De 4112-000001 DUPONT JEAN - TVA S/Honoraires Gestion|10,9|",
                             "8|" + n(crpcen6) + "|70||CRPCEN 4,00 % sur honoraires 4112-000001 DUPONT JEAN|-2,18|",
                             "8|" + n(crpcen4) + "|70||CRPCEN 4,00 % sur honoraires 4112-000001 DUPONT JEAN|2,18|",
                         }));
    EXPECT_TRUE(waiting().isEmpty());
    EXPECT_TRUE(unbalancedTotals().isEmpty()) << unbalancedTotals().join(",").toStdString();
    // The invoice comes to 54,5 + 10,9 = 65,4. CRPCEN moves between two accounts of its own and is
    // not charged to the owner.
    EXPECT_EQ(kvbtest::QueryRows(db, "SELECT NUMKVB, CANEVAS, OBJET, TOTAL, TERMINE FROM TAXE"),
              QStringList(o + "|GESTION|HON. GESTION MARTIN PAUL|65,4|1"));
    EXPECT_EQ(kvbtest::QueryRows(db, "SELECT NUMFAC, CPT, LIB, QTBASE, PRIX, MT, UNIQUE_ID, PASREPORT FROM LIGNES_TAXE WHERE NUMFAC<>'' ORDER BY NUM"),
              QStringList({"F00001|70610000|HONORAIRES DE GESTION|750,00|7%|52,5|1|1", "F00001|70610000|HONORAIRES DE GESTION|50,00|4%|2|2|1",
                           "F00001|44571000|TVA|TOT7|20,00%|10,9|3|1"}));
    EXPECT_EQ(kvbtest::QueryRows(db, "SELECT NUMFAC FROM FACTMP"), QStringList("F00001"));
    // The run must give the posting lock back when it ends.
    EXPECT_FALSE(kvb::HoldsLockRec(kvb::lockrec::Posting));
}

// With NOECR=1 no line carries both that entry and the piece, so the match falls back on the piece
// alone. The fallback still compares sums: a total of 811 against lines of 810 leaves the receipt
// waiting.
TEST_F(DelayedReceiptsTest, LinesMatchedByEntryThenByPieceAlone)
{
    const struct {
        const char* change;
        bool remitted;
    } cases[] = {
        {"UPDATE RECUDELAI SET NOECR=1", true},                        // after an annual closing
        {"UPDATE RECUDELAI SET TOT=811", false},                       // the sums differ either way
        {"UPDATE RECUDELAI SET PIECE='R000009'", false},               // no line of that piece
        {"UPDATE RECUDELAI SET [DATE]=#06/16/2026#", false},           // not yet due
        {"UPDATE RECUDELAI SET NUMLOC=999999", false},                 // the tenant is gone
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change);
        // Both the altered row and the run's own writes are taken back, so the checks have to sit
        // inside the callback.
        rolledBack([&] {
            db.Execute(c.change);
            const kvb::DelayedReceiptsRun run = kvb::TraiteRecuDelai(false);
            EXPECT_EQ(run.remitted, c.remitted ? 1 : 0);
            EXPECT_EQ(waiting().isEmpty(), c.remitted);
            EXPECT_EQ(written().isEmpty(), !c.remitted);
        });
    }
}

// Only a line marked DEV=1 in euro books is converted: 750 / 6,55957 = 114,34. The waiting total
// stays 810 in each case, and the receipt must still match its lines.
TEST_F(DelayedReceiptsTest, ALineOfTheOldCurrencyIsRemittedConvertedOnceTheBooksAreInEuros)
{
    const kvbtest::CurrencySettingsGuard currencies;
    const struct {
        bool euros;
        int dev;      // of the rent line of 750
        const char* rent; // remitted to the owner
    } cases[] = {
        {true, 1, "114,34"}, // 750 francs
        {true, 0, "750"},
        {false, 1, "750"},   // francs in franc books
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.euros) + " " + std::to_string(c.dev));
        kvbtest::CurrencySettingsGuard::books(c.euros);
        rolledBack([&] {
            db.Execute("UPDATE ECR SET DEV=? WHERE LIBELLE LIKE 'LOYER JUIN*'", {c.dev});
            EXPECT_EQ(kvb::TraiteRecuDelai(false).remitted, 1);
            // The receipt's own line is also in journal 41, but on the tenant's account and
            // without "de" after the month, so this finds the remitted line alone.
            EXPECT_EQ(kvbtest::QueryRows(db, "SELECT MT FROM ECR WHERE NUMJRL=41 AND NUMCPT=? AND LIBELLE LIKE 'LOYER JUIN de*'", {owner}),
                      QStringList(c.rent));
        });
    }
}

TEST_F(DelayedReceiptsTest, CoOwnersInThirdsEachWithTheirInvoice)
{
    // The fixture's receipt, its lines and the account totals are cleared together; leaving any of
    // them would upset the row lists or the final balance check.
    db.Execute("DELETE FROM RECUDELAI");
    db.Execute("DELETE FROM ECR");
    db.Execute("UPDATE CPT SET CREDIT=0, DEBIT=0");
    const qint32 a = addAccount("4112", "000010", "DURAND A");
    const qint32 b = addAccount("4112", "000011", "DURAND B");
    const qint32 c = addAccount("4112", "000012", "DURAND C");
    // The lease still names the single owner account; INDIV=1 and the three rows below send the
    // money to the co-owners instead.
    db.Execute("UPDATE CPT SET INDIV=1 WHERE NUM=?", {owner});
    for (qint32 coOwner : {a, b, c})
        db.Execute("INSERT INTO INDIV (NUMPROP, NUMCPT, PART) VALUES (?, ?, '1/3')", {owner, coOwner});
    addReceipt({{"L06", "LOYER", 100}});
    EXPECT_EQ(kvb::TraiteRecuDelai(false).remitted, 1);
    // 100 in thirds gives 33,33 twice, and the last co-owner takes the remainder, 33,34, so that
    // the parts add up to 100. The filter drops the receipt's entry 5 and the tenant's debit.
    EXPECT_EQ(kvbtest::QueryRows(db, "SELECT NUMCPT, MT FROM ECR WHERE NUMJRL=41 AND NOECR>5 AND NUMCPT<>? ORDER BY NUM", {tenant}),
              QStringList({n(a) + "|33,33", n(b) + "|33,33", n(c) + "|33,34"}));
    EXPECT_EQ(kvbtest::QueryRows(db, "SELECT NUMKVB, TOTAL FROM TAXE ORDER BY NUM"),
              QStringList({n(a) + "|2,8", n(b) + "|2,8", n(c) + "|2,8"})); // 7 % of 33,33 rounded is 2,33, VAT 0,47
    EXPECT_EQ(kvbtest::QueryRows(db, "SELECT NUMFAC FROM FACTMP ORDER BY NUMFAC"), QStringList({"F00001", "F00002", "F00003"}));
    EXPECT_TRUE(unbalancedTotals().isEmpty());
}

// An overall rate replaces the rates by family: 6 % of 800 = 48 on a single line. With it empty,
// the 7 % and 4 % lines return. Negative amounts flip each sign, put "Annul." before the fee and
// VAT labels and number the invoice with A instead of F. At zero VAT there is no VAT line, and the
// CRPCEN lines join the fees in entry 7 rather than forming entry 8.
TEST_F(DelayedReceiptsTest, OverallRateReversalAndZeroVat)
{
    const struct {
        const char* feeAll;
        double sign;
        const char* vatRate;
        QStringList feeLines; // "NOECR|label|MT" of the owner's fee lines and the CRPCEN lines
    } cases[] = {
        {"6", 1, "0,2", {"7|Honoraires de gestion : 6% sur 800,00|-48", "7|TVA 20,00 % SUR 48,00 FRF - honoraires|-9,6",
                         "8|CRPCEN 4,00 % sur honoraires 4112-000001 DUPONT JEAN|-1,92", "8|CRPCEN 4,00 % sur honoraires 4112-000001 DUPONT JEAN|1,92"}},
        {"", -1, "0,2", {"7|Annul. Honoraires de gestion : 7% sur -750,00|52,5", "7|Annul. Honoraires de gestion : 4% sur -50,00|2",
                         "7|Annul. TVA 20,00 % SUR -54,50 FRF - honoraires|10,9",
                         "8|CRPCEN 4,00 % sur honoraires 4112-000001 DUPONT JEAN|2,18", "8|CRPCEN 4,00 % sur honoraires 4112-000001 DUPONT JEAN|-2,18"}},
        {"", 1, "0", {"7|Honoraires de gestion : 7% sur 750,00|-52,5", "7|Honoraires de gestion : 4% sur 50,00|-2",
                      "7|CRPCEN 4,00 % sur honoraires 4112-000001 DUPONT JEAN|-2,18", "7|CRPCEN 4,00 % sur honoraires 4112-000001 DUPONT JEAN|2,18"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.feeAll + std::to_string(c.sign) + c.vatRate);
        // The settings are changed outside rolledBack, which therefore cannot restore them;
        // without this copy the next case would inherit the rate.
        const kvb::RentSettings before = kvb::RentParams();
        kvb::RentSettings s = before;
        s.feeAll = c.feeAll;
        kvb::SetRentParams(s);
        rolledBack([&] {
            db.Execute("UPDATE ECR SET MT=MT*?", {c.sign});
            // The waiting total changes sign with the lines, since a difference between them would
            // keep the receipt from being remitted.
            db.Execute("UPDATE RECUDELAI SET TOT=TOT*?", {c.sign});
            db.Execute("UPDATE VARTAXE SET VALVAR=? WHERE NOMVAR='TVA' AND VALDATE=#01/01/2014#", {c.vatRate});
            EXPECT_EQ(kvb::TraiteRecuDelai(false).remitted, 1);
            // CRPCEN lines carry no HON code, so they are picked by label.
            EXPECT_EQ(kvbtest::QueryRows(db, "SELECT NOECR, LIBELLE, MT FROM ECR WHERE NUMJRL=70 AND (CODELF='HON' OR LIBELLE LIKE 'CRPCEN*') "
                                             "ORDER BY NUM"),
                      c.feeLines);
            EXPECT_EQ(kvbtest::QueryRows(db, "SELECT NUMFAC FROM FACTMP"), QStringList(c.sign < 0 ? "A00001" : "F00001"));
        });
        kvb::SetRentParams(before);
    }
}

// No account has this number. The run logs one message naming it, and the receipt stays in the
// list without a single line posted, so a later run can take it.
TEST_F(DelayedReceiptsTest, AMissingOwnerKeepsTheReceiptWhole)
{
    db.Execute("UPDATE BAIL SET NUMPROP=777777");
    const kvb::DelayedReceiptsRun run = kvb::TraiteRecuDelai(false);
    EXPECT_EQ(run.remitted, 0);
    ASSERT_EQ(run.log.size(), 1);
    EXPECT_TRUE(run.log.first().contains("777777")) << run.log.first().toStdString();
    EXPECT_EQ(waiting(), QStringList(n(receipt)));
    EXPECT_TRUE(written().isEmpty());
}

// The fixture turns preference 93 off; here it is on. The first insurance takes 2 % of 800 = 16
// from the owner and credits the insurer, in entry 9 after the three usual ones. The second points
// to an account that does not exist: it is logged and posts nothing, yet the receipt is still
// remitted.
TEST_F(DelayedReceiptsTest, InsuranceOnCollections)
{
    kvb::WritePref(kvb::Pref(93), "1");
    const qint32 insurer = addAccount("", "46710000", "ASSURANCE IMPAYES");
    kvb::WritePref(kvb::Pref(86), "46710000");
    kvb::WritePref(kvb::Pref(92), "46730000"); // no such account
    db.Execute("UPDATE LOT SET ASSU1=2, LOYERASSU1=1, CHASSU1=1, ASSU3=1, LOYERASSU3=1 WHERE NUM=?", {lotA1});
    const kvb::DelayedReceiptsRun run = kvb::TraiteRecuDelai(false);
    EXPECT_EQ(run.remitted, 1);
    EXPECT_EQ(kvbtest::QueryRows(db, "SELECT NOECR, NUMCPT, LIBELLE, MT, CODELF FROM ECR WHERE LIBELLE LIKE 'Ass.*' OR NUMCPT=? ORDER BY NUM", {insurer}),
              QStringList({"9|" + n(owner) + "|Ass. garantie de base : 2,00% sur 800,00|-16|ASS1",
                           "9|" + n(insurer) + "|De 4112-000001 DUPONT JEAN|16|"}));
    ASSERT_EQ(run.log.size(), 1);
    EXPECT_TRUE(run.log.first().contains("46730000")) << run.log.first().toStdString();
    EXPECT_TRUE(unbalancedTotals().isEmpty());
}

// The faults are spread over the whole sequence, from the first fee line to the removal of the
// waiting row. UNIQUE_ID=3 is the invoice's VAT line, so two invoice lines have already been
// written when it fails. A new table written by the run belongs in the second list too.
TEST_F(DelayedReceiptsTest, AFailureAtAnyWriteLeavesTheReceiptWhole)
{
    kvbtest::ExpectWholeAtEachFault(db,
                                    {"BEFORE INSERT ON ECR WHEN NEW.NUMJRL=70", "BEFORE INSERT ON ECR WHEN NEW.NUMCPT=" + n(crpcen4),
                                     "BEFORE INSERT ON TAXE", "BEFORE INSERT ON LIGNES_TAXE WHEN NEW.UNIQUE_ID=3",
                                     "BEFORE INSERT ON FACTMP", "BEFORE UPDATE ON CPT WHEN NEW.NUM=" + n(tenant),
                                     "BEFORE INSERT ON PREF WHEN NEW.NUM=6", "BEFORE DELETE ON RECUDELAI"},
                                    {"ECR", "CPT", "TAXE", "LIGNES_TAXE", "FACTMP", "RECUDELAI", "PREF"},
                                    [] { kvb::TraiteRecuDelai(false); });
    // A failed run must release the posting lock as well.
    EXPECT_FALSE(kvb::HoldsLockRec(kvb::lockrec::Posting));
}

// Families sharing a rate form one group, in order of first appearance: 750 + 30 = 780 at 7 %,
// then 50 at 4 %. The base of 20 has no rate and the 3 % family has no base, so neither makes a
// group.
TEST(FeeBases, GroupsByRate)
{
    kvb::FeeBases bases;
    bases.bases = {750, 50, 30, 0.004, 20, 0};
    bases.total = 900;
    const std::array<kvb::FeeRate, kvb::FamilyCount> rates = {
        {{"7", 7}, {"4", 4}, {"7", 7}, {"7", 7}, {"", 0}, {"3", 3}}};
    const std::vector<kvb::FeeGroup> groups = kvb::GroupFeeBases(bases, rates, {});
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_DOUBLE_EQ(groups[0].base, 780); // rent and duty; the CRL's base is below 0,01
    EXPECT_DOUBLE_EQ(groups[1].base, 50);
    // The overall rate applies to bases.total, 900, and not to the sum of the listed bases, which
    // is about 850.
    const std::vector<kvb::FeeGroup> overall = kvb::GroupFeeBases(bases, rates, {"5", 5});
    ASSERT_EQ(overall.size(), 1u);
    EXPECT_DOUBLE_EQ(overall[0].base, 900);

    const struct {
        double amount;
        std::vector<double> shares;
        std::vector<double> parts;
    } shares[] = {{100, {1.0 / 3, 1.0 / 3, 1.0 / 3}, {33.33, 33.33, 33.34}}, {100, {1}, {100}}, {-10, {0.5, 0.5}, {-5, -5}},
                  {10, {0.25, 0.75}, {2.5, 7.5}}};
    // The vectors are compared exactly, so the last part, 100 less 66,66, must itself come out
    // rounded to 33,34.
    for (const auto& s : shares)
        EXPECT_EQ(kvb::CoOwnerAmounts(s.amount, s.shares), s.parts) << s.amount;
}

} // namespace
