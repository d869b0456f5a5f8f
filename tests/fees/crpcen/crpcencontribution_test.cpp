/*
 * Checks the contribution worked out from the lines of a fee note: which lines enter its base, and
 * at which rate. A small table of account lines is read through a recordset and handed to the
 * calculation. The first test gives the list of roots directly; the second takes the roots from
 * the preferences and the rate from dated variables.
 */
#include "core/records/year/maindb.h"
#include "core/records/prefs/prefs.h"
#include "fees/crpcen/crpcencontribution.h"
#include "tests/fees/note/feenotefixture.h"

namespace {

class CrpcenTest : public kvbtest::FeeNoteTest {
protected:
    void SetUp() override
    {
        FeeNoteTest::SetUp();
        db.Execute("CREATE TABLE FEELINES (NUM COUNTER, CPT TEXT(8), MT DOUBLE)");
        for (const auto& [account, amount] : {std::pair{"70620000", 1000.0}, {"70610000", 200.0}, {"70620500", 50.0},
                                              {"70900000", -30.0}, {"44570000", 99.0}})
            db.Execute("INSERT INTO FEELINES (CPT, MT) VALUES (?, ?)", {QString::fromLatin1(account), amount});
    }

    // The optional WHERE clause narrows the lines; without it all five are read, in the order of
    // insertion.
    platform::db::Recordset Lines(const char* where = "")
    {
        return kvb::MainDb().OpenRecordset(QStringLiteral("SELECT * FROM FEELINES %1 ORDER BY NUM").arg(QLatin1String(where)),
                                           platform::db::dbOpenSnapshot);
    }
};

TEST_F(CrpcenTest, EachRootAddsOrTakesOffItsLines)
{
    const struct {
        const char* roots;
        double base;
    } cases[] = {
        {"706+7061-706205", 1250 + 200 - 50}, // a 7061 line counts under 706 and under 7061
        {"7062 + 7061", 1250},
        {"7062+709-706205", 1050 - 30 - 50},
        {"7062+709-", 1020},                   // the trailing sign ends the list
        {"7062;7061", 1050},                   // after another separator a root counts for nothing
        {"-7062", 1319 - 1050},                // an empty root matches every line
        {"", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.roots);
        EXPECT_DOUBLE_EQ(kvb::CrpcenBase(Lines(), QString::fromLatin1(c.roots)), c.base);
    }
}

TEST_F(CrpcenTest, TheContributionIsTheBaseAtTheRateOfTheAccountingDate)
{
    // The roots of both preferences count together: 7062 without 706205, plus 709, whose amount is
    // negative.
    PutPref(db, kvb::Pref::RacinesSoumisesCrpcen, QStringLiteral("7062-706205"));
    PutPref(db, kvb::Pref(424), QStringLiteral("709"));
    db.Execute("UPDATE FEELINES SET MT=1264.57 WHERE CPT='70620000'");
    EXPECT_DOUBLE_EQ(kvb::CalcCotisCRPCEN(Lines()), 0); // no rate yet
    Variable("CRP", "0.04", "01/01/2000");
    Variable("CRP", "0.05", "01/01/2023"); // after the accounting date
    // (1264,57 + 50 - 30 - 50) × 0,04
    EXPECT_DOUBLE_EQ(kvb::CalcCotisCRPCEN(Lines()), 49.38);
    // Counter numbers start at 1, so no line is selected and the contribution is 0.
    EXPECT_DOUBLE_EQ(kvb::CalcCotisCRPCEN(Lines("WHERE NUM=0")), 0);
}

} // namespace
