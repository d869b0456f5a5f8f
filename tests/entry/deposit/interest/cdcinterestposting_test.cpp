/*
 * Posts a calculated grid and checks what reaches the database. Each test hands PostCdcInterest
 * the grid and the request it was calculated from. An account's rows are summed into one entry of
 * journal 70, made of a line on the client's account and an opposite line on the interest account.
 * Accounts on the new deposit also get transfer orders, and a closed case gets a new account. The
 * posting is all or nothing: an error on one account undoes the others as well.
 */
#include "entry/deposit/interest/cdcinterestposting.h"
#include "platform/vb/variant/error.h"
#include "tests/entry/deposit/interest/cdcinterestfixture.h"

#include <gtest/gtest.h>

namespace {

class CdcInterestPostingTest : public kvbtest::CdcInterestOffice {
protected:
    void SetUp() override
    {
        kvbtest::CdcInterestOffice::SetUp();
        // The account the interest is taken from; its number is the one quoted in the labels of
        // the clients' lines.
        interest = addAccount("", "41420000", "INTERETS CDC");
        db.Execute("UPDATE CPT SET CREDIT=100 WHERE NUM=?", {interest});
    }

    int count(const QString& sql, const QList<platform::Variant>& parameters = {})
    {
        return text(sql, parameters).toInt();
    }

    qint32 interest = 0;
};

TEST_F(CdcInterestPostingTest, OneEntryPerAccountInJournal70)
{
    kvb::WritePref(kvb::Pref::PeriodeNouveauDo, QStringLiteral("0"));
    kvb::CdcInterestRequest asked = request(39);
    asked.excludeSettled = false;
    const kvb::CdcInterestPosted posted = kvb::PostCdcInterest(kvb::CalculCdcInterest(asked), asked);
    // The grid has three rows but two accounts, and entries are counted per account.
    EXPECT_EQ(posted.entries, 2);
    EXPECT_EQ(posted.movedToNewDo, 0);
    // ARNAUD's two rows make one entry of 7,31 + 24,38.
    EXPECT_EQ(text("SELECT LIBELLE FROM ECR WHERE NUMJRL=70 AND NUMCPT=?", {active}),
              QStringLiteral("DE 41420000 - INTERETS DU 01.01.2026 AU 31.01.2026"));
    EXPECT_DOUBLE_EQ(value("SELECT MT FROM ECR WHERE NUMJRL=70 AND NUMCPT=?", {active}).number(), 31.69);
    // The interest account's line is negative and names the client's account. The amount is enough
    // to pick out BLANC's, as ARNAUD's 7.31 is merged into 31.69.
    EXPECT_EQ(text("SELECT LIBELLE FROM ECR WHERE NUMJRL=70 AND NUMCPT=? AND MT=-7.31", {interest}),
              QStringLiteral("A 4119-000802 - INTERETS DU 01.01.2026 AU 31.01.2026"));
    // The balance moves with the entry: 1500 + 31.69.
    EXPECT_DOUBLE_EQ(value("SELECT CREDIT FROM CPT WHERE NUM=?", {active}).number(), 1531.69);
    // Two entries of two lines each.
    EXPECT_EQ(count("SELECT COUNT(*) FROM ECR WHERE NUMJRL=70"), 4);
    EXPECT_EQ(kvb::ReadPref(static_cast<kvb::Pref>(322)), QStringLiteral("0"));
}

TEST_F(CdcInterestPostingTest, MigratedAndClosedCasesOnTheNewDeposit)
{
    dupontMigrated();
    const qint32 closed = addAccount("4119", "000804", "HENRI");
    // HENRI has both a migration point and a closing date, 1 February 2026 in the month-first
    // literal. The closing date is what sets him apart from DUPONT.
    db.Execute("UPDATE CPT SET CREDIT=100, JFC_PAYS='F0000000000004', NV_DO=1, CONSICLOTURE=#02/01/2026#, "
               "MIGRATION_NOECR=9, MIGRATION_DATE=#01/20/2026# WHERE NUM=?",
               {closed});
    db.Execute("INSERT INTO VRTVALID (NUM, NUM4119, TYPEKVB, ETAT, IDAFF, MT) VALUES (3, ?, 2, 1, 'F0000000000004', 100)",
               {closed});
    line(9, "12/01/2025", closed, 100);
    const kvb::CdcInterestRequest asked = request(50);
    const kvb::CdcInterestPosted posted = kvb::PostCdcInterest(kvb::CalculCdcInterest(asked), asked);
    EXPECT_EQ(posted.movedToNewDo, 1); // DUPONT; HENRI's interest goes to a new account instead
    EXPECT_EQ(count("SELECT COUNT(*) FROM VIREMENTS WHERE NUM4119=?", {case4119}), 2);
    // The highest number is the latest account of that name. Had none been created, this would
    // return the closed account itself, which the next check rules out.
    const qint32 renewed = count("SELECT MAX(NUM) FROM CPT WHERE CLASSE='4119' AND LIB LIKE 'HENRI*'");
    ASSERT_NE(renewed, closed);
    // The label on the new account leads back to the closed one: its case reference, its closing
    // date and its old number.
    EXPECT_EQ(text("SELECT LIBELLE FROM ECR WHERE NUMJRL=70 AND NUMCPT=?", {renewed}),
              QStringLiteral("DE 41420000 - INTERETS DU 01.01.2026 AU 31.01.2026 - AFFAIRE F0000000000004 CLOTURÉE LE "
                             "01.02.2026 (4119-000804)"));
}

TEST_F(CdcInterestPostingTest, AFailureLeavesNothingWritten)
{
    dupontMigrated();
    kvb::WritePref(kvb::Pref::JlCdcNouveauDo, QStringLiteral("99")); // DUPONT's orders cannot be written
    const int accounts = count("SELECT COUNT(*) FROM CPT");
    const kvb::CdcInterestRequest asked = request(50);
    // Calculated outside EXPECT_THROW, so that an error in the calculation cannot pass for the
    // posting failure expected below.
    const kvb::CdcInterestGrid grid = kvb::CalculCdcInterest(asked);
    EXPECT_THROW(kvb::PostCdcInterest(grid, asked), platform::Error);
    EXPECT_EQ(count("SELECT COUNT(*) FROM ECR WHERE NUMJRL=70"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM VIREMENTS"), 0);
    // A new account made during the posting would have to disappear too, hence the comparison with
    // the count taken before.
    EXPECT_EQ(count("SELECT COUNT(*) FROM CPT"), accounts);
    // ARNAUD has nothing to do with the failing orders, yet his credit must be back at the
    // fixture's 1500.
    EXPECT_DOUBLE_EQ(value("SELECT CREDIT FROM CPT WHERE NUM=?", {active}).number(), 1500);
}

TEST_F(CdcInterestPostingTest, MissingInterestAccountPostsNothing)
{
    db.Execute("DELETE FROM CPT WHERE NUM=?", {interest});
    kvb::CdcInterestRequest asked = request(39);
    asked.excludeSettled = true;
    // A missing account is reported in the result, not thrown.
    EXPECT_TRUE(kvb::PostCdcInterest(kvb::CalculCdcInterest(asked), asked).interestAccountMissing);
    EXPECT_EQ(count("SELECT COUNT(*) FROM ECR WHERE NUMJRL=70"), 0);
    // The "exclude settled accounts" choice is kept all the same.
    EXPECT_EQ(kvb::ReadPref(static_cast<kvb::Pref>(322)), QStringLiteral("1"));
}

} // namespace
