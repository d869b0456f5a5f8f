/*
 * Checks the two helpers that complete a closing: GenereEcrMigration4119, which writes the
 * client-side line of a migration, and GenereRecuCDC, which gives an existing entry its receipt.
 * The migration tests start from an unused entry number; the receipt tests work on entry 12, which
 * SetUp inserts.
 */
#include "transfers/entries/closingentries.h"

#include "core/edi/transfers/cdcvrtlabels.h"
#include "core/workstation/posts/workstation.h"
#include "tests/core/questionscript.h"
#include "tests/transfers/transfersdbfixture.h"

namespace {

class ClosingEntriesTest : public kvbtest::TransfersDbTest {
protected:
    void SetUp() override
    {
        TransfersDbTest::SetUp();
        case4119 = addAccount("4119", "000777", "AFFAIRE DUPONT");
        receipts = addJournal("65", "51120000", "CHEQUES EN PORTEFEUILLE");
        kvb::WritePref(kvb::Pref::JlChequesEnPortefeuille, "65");
        db.Execute("UPDATE CPT SET JFC_NOM='ETUDE DUPONT', JFC_ADRESSE='1 RUE HAUTE', JFC_CODPOST='75001', JFC_VILLE='PARIS' WHERE NUM=?",
                   {bank});
        // Two balancing lines under the same number, -700 on the case and 700 on the bank, hence
        // the two rows expected with the receipt's piece.
        for (const double mt : {-700.0, 700.0})
            db.Execute("INSERT INTO ECR (NOECR, NUMJRL, NUMCPT, DATE, PIECE, LIBELLE, MT, AVANCE) VALUES (12, 12, ?, ?, 'E', 'CLOTURE', ?, 0)",
                       {mt < 0 ? case4119 : bank, QDate(2026, 3, 16), mt});
    }

    qint32 case4119 = 0;
    qint32 receipts = 0;
};

TEST_F(ClosingEntriesTest, TheOldDoTowardsTheDcnIsADebitThatMarksTheAccount)
{
    QString label = kvb::InitCdcVrtLabels().oldToDcn + " - DUPONT PIERRE";
    // The label is passed as a variable because the call rewrites it: the name after the title
    // gives way to the reference. The amount of 500 is written as -500, a debit.
    kvb::GenereEcrMigration4119(0, 20, QDate(2026, 3, 16), "0000452E", case4119, label, 500, "A2-77");
    EXPECT_EQ(label, kvb::InitCdcVrtLabels().oldToDcn.trimmed() + " - REF: A2-77");
    EXPECT_DOUBLE_EQ(number("SELECT MT FROM ECR WHERE NOECR=20"), -500);
    EXPECT_DOUBLE_EQ(number("SELECT NUMJRL FROM ECR WHERE NOECR=20"), 41);
    EXPECT_DOUBLE_EQ(number("SELECT DEBIT FROM CPT WHERE NUM=?", {case4119}), 500);
    EXPECT_DOUBLE_EQ(number("SELECT MIGRATION_NOECR FROM CPT WHERE NUM=?", {case4119}), 20);
    EXPECT_EQ(value("SELECT ANC_REFCDC FROM CPT WHERE NUM=?", {case4119}).text(), "A2-77");
}

TEST_F(ClosingEntriesTest, TheDcnTowardsTheNewDoInAdvanceIsACreditWithoutTotals)
{
    QString label = kvb::InitCdcVrtLabels().dcnToNew;
    // First argument 9 writes an advance line: -300 becomes a credit of 300, but neither the
    // totals nor MIGRATION_NOECR of the account change.
    kvb::GenereEcrMigration4119(9, 21, QDate(2026, 3, 17), "0000453E", case4119, label, -300, "B9");
    EXPECT_EQ(label, kvb::InitCdcVrtLabels().dcnToNew);
    EXPECT_DOUBLE_EQ(number("SELECT MT FROM ECR WHERE NOECR=21 AND AVANCE=9"), 300);
    EXPECT_DOUBLE_EQ(number("SELECT CREDIT FROM CPT WHERE NUM=?", {case4119}), 0);
    EXPECT_DOUBLE_EQ(number("SELECT MIGRATION_NOECR FROM CPT WHERE NUM=?", {case4119}), 0);
}

TEST_F(ClosingEntriesTest, AReceiptRowWhenTheJournalPrintsReceipts)
{
    // This flag decides the path: with it a row goes into LCR and the piece becomes R; without it
    // the user is asked for a number.
    db.Execute("UPDATE CPT SET IMPRLC=1 WHERE NUM=?", {receipts});
    kvb::Workstation().ReceiptLayout = 2;
    EXPECT_TRUE(kvb::GenereRecuCDC(12, 0, "0000452E").isEmpty());
    EXPECT_EQ(rows("ECR", "NOECR=12 AND PIECE='R'"), 2);
    EXPECT_EQ(value("SELECT LCR & '|' & MODE & '|' & ETABTIRE & '|' & ADR1 & '|' & ADR5 & '|' & NUMLCR & '|' & NUMJRL FROM LCR").text(),
              "R|VIREMENT|CDC|ETUDE DUPONT|75001 PARIS|2|12");
    EXPECT_EQ(value("SELECT REM12345 FROM LCR").text(), "AOP No 0000452E\r\n\r\n\r\n\r\n");
}

TEST_F(ClosingEntriesTest, AManualReceiptOtherwise)
{
    kvbtest::QuestionScript questions;
    // Must be scripted before the call, which shows the form and takes the piece from its text
    // box.
    questions.Answer(36, 1, {{"Text1(64)", "RM123"}});
    kvb::GenereRecuCDC(12, 0, "0000452E");
    EXPECT_EQ(questions.LastShown().caption, "Reçu manuel destiné à la CDC");
    EXPECT_EQ(rows("ECR", "NOECR=12 AND PIECE='RM123'"), 2);
    EXPECT_EQ(rows("LCR"), 0);

    kvb::WritePref(kvb::Pref::JlChequesEnPortefeuille, "66"); // no such journal: nothing
    kvb::GenereRecuCDC(12, 0, "0000452E");
    EXPECT_EQ(rows("ECR", "NOECR=12 AND PIECE='RM123'"), 2);
}

} // namespace
