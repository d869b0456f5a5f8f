// The move of a case from the old to the new deposit account, from the two orders the follow-up
// writes to the bank's answer of each: the client-side line of journal 41 debits the 4119 account
// when the old deposit account is left and credits it back when the new one is reached, and the
// first leg records the account's migration.
#include "entry/deposit/transfers/depositmigration.h"
#include "transfers/entries/answerposting.h"

#include "tests/entry/deposit/depositfixture.h"
#include "tests/transfers/transfersdbfixture.h"

namespace {

class DepositMigrationAnswer : public kvbtest::DepositOffice<kvbtest::TransfersDbTest> {
protected:
    void SetUp() override
    {
        DepositOffice::SetUp();
        kvb::WritePref(kvb::Pref::DateComptable, QStringLiteral("15/05/2026"));
        for (const qint32 journal : {oldDo, newDo})
            db.Execute("UPDATE CPT SET BQ_CDBQ='40031', BQ_CDGUI='00001', BQ_CPT='00012345678', BQ_CLE='90' WHERE NUM=?", {journal});
        db.Execute("UPDATE CPT SET JFC_PAYS='A2000000000001', ANC_REFCDC='', AFF='AFF-12' WHERE NUM=?", {case4119});
        db.Execute("UPDATE CPT SET DEBIT=800 WHERE NUM=?", {oldDo});
    }

    // The bank executed the order of this leg: its answer is posted.
    void answer(int typeKvb)
    {
        const qint32 head = qint32(number("SELECT MIN(NUM) FROM VIREMENTS WHERE TYPEKVB=?", {typeKvb}));
        db.Execute("UPDATE VIREMENTS SET ETAT=1 WHERE NUM=?", {head});
        kvb::AnsweredPosting posting;
        posting.headNum = head;
        posting.validationDate = QDate(2026, 5, 15);
        const kvb::PostingOutcome outcome = kvb::PostAnsweredTransfer(posting);
        ASSERT_TRUE(outcome.Succeeded()) << outcome.failure.toStdString();
    }

    double balance4119() { return number("SELECT CREDIT-DEBIT FROM CPT WHERE NUM=?", {case4119}); }
};

TEST_F(DepositMigrationAnswer, TheOldDepositLegDebitsTheCaseAndTheNewOneCreditsItBack)
{
    const kvb::MigrationSearch search = kvb::SearchMigrationAccounts();
    ASSERT_EQ(search.outcome, kvb::MigrationOutcome::Listed) << search.message.toStdString();
    ASSERT_TRUE(kvb::ExecuteMigration(search.accounts, {case4119}));

    answer(1);
    EXPECT_DOUBLE_EQ(balance4119(), 0) << "the case left the old deposit account";
    const qint32 migrationNo = qint32(number("SELECT MIGRATION_NOECR FROM CPT WHERE NUM=?", {case4119}));
    EXPECT_GT(migrationNo, 0);
    EXPECT_EQ(count("SELECT * FROM ECR WHERE NOECR=? AND NUMCPT=? AND NUMJRL=41 AND MT=-800", {migrationNo, case4119}), 1);
    EXPECT_EQ(platform::DateOfSerial(number("SELECT MIGRATION_DATE FROM CPT WHERE NUM=?", {case4119})), QDate(2026, 5, 15));
    EXPECT_EQ(text("SELECT ANC_REFCDC FROM CPT WHERE NUM=?", {case4119}), "A2000000000001");

    answer(2);
    EXPECT_DOUBLE_EQ(balance4119(), 800) << "the case reached the new deposit account";
    EXPECT_EQ(number("SELECT MIGRATION_NOECR FROM CPT WHERE NUM=?", {case4119}), migrationNo);
    EXPECT_EQ(count("SELECT * FROM ECR WHERE NUMCPT=? AND NUMJRL=41", {case4119}), 2);
}

} // namespace
