// The land-income adjustment lists cleaned for 2006 by step 173.
#include "tests/schema/upgrade/steps/stepdbfixture.h"

#include "schema/upgrade/steps/landincomeadjustments.h"
#include "schema/upgrade/chain/upgradesteps.h"
#include "schema/upgrade/chain/upgradeversion.h"

namespace {

// Checks the cleaning of the lists at two levels: AdjustmentItemsOfYear called directly on list
// texts, then step 173 run on DECLRF rows. Items are separated by CR and their fields by TAB. The
// database is opened at 172 before any row is added, and Run173 also expects version 173 to be
// recorded, whether or not the step changed a list.
class LandIncomeAdjustmentsTest : public kvbtest::StepDbTest {
protected:
    void AddRow(int num, const QString& list, const QString& total)
    {
        // Passed as parameters, so the TABs, CRs and the mark reach the fields as they are,
        // outside the SQL text.
        kvb::MainDb().Execute("INSERT INTO DECLRF (NUM, LISTEAJUST, TOTAJUST) VALUES (?, ?, ?)", {num, list, total});
    }
    void Run173()
    {
        (*kvb::ProductionUpgradeSteps().Find(173))();
        EXPECT_EQ(kvb::ReadDbVersion(), 173);
    }
};

struct ListCase {
    const char* list;
    const char* kept;
    double total;
};

TEST_F(LandIncomeAdjustmentsTest, OnlyCompleteItemsOf2006StayWholeAndInOrder)
{
    OpenStepDb(172, QStringLiteral("31/12/2006"));
    const QString mark(QChar(1));
    // In the first case the item of 2005 goes, and so does the CR after the last kept item. In the
    // second, 10,40 + 10,40 gives 20.8, and the extra character right after the year does not hide
    // the date. In the last, both ends of the year count, the order stays as typed, and -3,333 +
    // 1,00 gives -2.33, rounded to two decimals.
    const ListCase cases[] = {
        {"01/03/2006\tAssurance\t1 200,00\t\r15/12/2005\tVieux\t10,00\t\r", "01/03/2006\tAssurance\t1 200,00\t", 1200},
        // The typed items with a lot and with a supplier's name keep their fields.
        {"01/03/20063\tLot\t10,40\t\r02/03/2006\tTravaux\t10,40\t12 RUE\tPARIS\t\t\t",
         "01/03/20063\tLot\t10,40\t\r02/03/2006\tTravaux\t10,40\t12 RUE\tPARIS\t\t\t", 20.8},
        // Two TABs only, no date, a date of 2007: dropped.
        {"01/03/2006\tCourt\t5,00\rAUCUNE\tX\t5,00\t\r01/01/2007\tSuivant\t5,00\t", "", 0},
        {"31/12/2006\tDernier\t-3,333\t\r01/01/2006\tPremier\t1,00\t", "31/12/2006\tDernier\t-3,333\t\r01/01/2006\tPremier\t1,00\t",
         -2.33},
    };
    for (const ListCase& c : cases) {
        const kvb::AdjustmentListOfYear result = kvb::AdjustmentItemsOfYear(QString::fromUtf8(c.list), 2006);
        EXPECT_EQ(result.list, QString::fromUtf8(c.kept)) << c.list;
        EXPECT_DOUBLE_EQ(result.total, c.total) << c.list;
    }
    // A generated list keeps its mark, which does not hide the date of its first item.
    EXPECT_EQ(kvb::AdjustmentItemsOfYear(mark + u"01/03/2006\tA\t1,00\t\r01/03/2005\tB\t2,00\t"_qs, 2006).list,
              mark + u"01/03/2006\tA\t1,00\t"_qs);
    // When no item is left the mark goes too, so the result is empty and not a lone mark.
    EXPECT_EQ(kvb::AdjustmentItemsOfYear(mark + u"01/03/2005\tB\t2,00\t"_qs, 2006).list, QString());
}

TEST_F(LandIncomeAdjustmentsTest, Step173RewritesTheListsOf2006)
{
    OpenStepDb(172, QStringLiteral("31/12/2006"));
    AddRow(1, u"01/03/2006\tAssurance\t1 200,00\t\r15/12/2005\tVieux\t10,00\t"_qs, u"1 210,00"_qs);
    AddRow(2, u"15/12/2005\tVieux\t10,00\t"_qs, u"10,00"_qs);
    AddRow(3, QString(QChar(1)), u"7,00"_qs);
    // Nothing to drop here, but the stored total is wrong: it must be recomputed from the list,
    // from 0,00 to 4,00.
    AddRow(4, u"01/03/2006\tJuste\t4,00\t"_qs, u"0,00"_qs);
    Run173();
    EXPECT_EQ(Value("SELECT LISTEAJUST FROM DECLRF WHERE NUM=1"), QStringLiteral("01/03/2006\tAssurance\t1 200,00\t"));
    EXPECT_EQ(Value("SELECT TOTAJUST FROM DECLRF WHERE NUM=1"), QStringLiteral("1 200,00"));
    // Counted with ='' because a Null would not match it: the emptied list must be an empty text.
    EXPECT_EQ(Value("SELECT COUNT(*) FROM DECLRF WHERE NUM=2 AND LISTEAJUST=''"), QStringLiteral("1"));
    EXPECT_EQ(Value("SELECT TOTAJUST FROM DECLRF WHERE NUM=2"), QStringLiteral("0,00"));
    // The mark alone is no list: the row keeps its total.
    EXPECT_EQ(Value("SELECT TOTAJUST FROM DECLRF WHERE NUM=3"), QStringLiteral("7,00"));
    EXPECT_EQ(Value("SELECT TOTAJUST FROM DECLRF WHERE NUM=4"), QStringLiteral("4,00"));
}

// The only item is of 2005, so cleaning for 2006 or for 2007 would drop it. Its staying shows that
// the step leaves the lists alone when the accounting date is outside 2006.
TEST_F(LandIncomeAdjustmentsTest, Step173ChangesNothingInAnotherYear)
{
    OpenStepDb(172, QStringLiteral("31/12/2007"));
    AddRow(1, u"15/12/2005\tVieux\t10,00\t"_qs, u"10,00"_qs);
    Run173();
    EXPECT_EQ(Value("SELECT LISTEAJUST FROM DECLRF WHERE NUM=1"), QStringLiteral("15/12/2005\tVieux\t10,00\t"));
    EXPECT_EQ(Value("SELECT TOTAJUST FROM DECLRF WHERE NUM=1"), QStringLiteral("10,00"));
}

} // namespace
