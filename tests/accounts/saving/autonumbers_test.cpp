#include "accounts/saving/autonumbers.h"
#include "platform/db/files/workspace.h"
#include "tests/accounts/saving/savingfixture.h"

#include <gtest/gtest.h>

namespace {

using AutoNumbers = kvbtest::SavingTest;

TEST_F(AutoNumbers, ATitleTakesTheNextFreeNumberOfItsRange)
{
    addRange("A", 1, 0);
    addRange("DUPONT", 2, 4);
    addRange("MARTIN", 3, 998);
    addAccount("4110", "002005", "DURAND");
    struct Case {
        const char* title;
        const char* number;
    } cases[] = {
        {"", "001001"},          // before every ALPHA: the first range
        {"BERNARD", "001001"},
        {"DUPONT", "002006"},    // 002005 is taken (whatever the class)
        {"durand", "002006"},    // compared as Jet does
        {"MARTINEZ", "003999"},  // the last range
        {"ZOE", "003999"},       // after every ALPHA: the last range
    };
    for (const Case& c : cases)
        EXPECT_EQ(kvb::GetNextNCptMeca(c.title), c.number) << c.title;
    EXPECT_EQ(count("SELECT LASTNUM FROM CPTNUM WHERE NUMINDEX=2"), 4) << "the number alone raises nothing";
}

TEST_F(AutoNumbers, AFullSequenceWrapsToFreedNumbersThenOpensANewIndex)
{
    addRange("A", 1, 999);
    addRange("M", 5, 0);
    addAccount("4110", "001001", "ALAIN");
    EXPECT_EQ(kvb::GetNextNCptMeca("BRUNO"), "001002") << "after 999 the same index starts again at 1";

    platform::db::Workspace::Default().BeginTrans();
    for (int sequence = 1; sequence <= 999; ++sequence)
        db.Execute("INSERT INTO CPT (CLASSE, NCPT, LIB) VALUES ('4110', ?, 'X')",
                   {QStringLiteral("001%1").arg(sequence, 3, 10, QLatin1Char('0'))});
    platform::db::Workspace::Default().CommitTrans();
    EXPECT_EQ(kvb::GetNextNCptMeca("BRUNO"), "006001") << "a new index above the highest one";
    EXPECT_EQ(count("SELECT NUMINDEX FROM CPTNUM WHERE ALPHA='A'"), 6) << "the range goes on in its new index";
}

TEST_F(AutoNumbers, TheSavedNumberRaisesLastNumOnlyUpwards)
{
    addRange("A", 42, 300);
    kvb::RaiseCptNumLastNum("4110-042305");
    EXPECT_EQ(count("SELECT LASTNUM FROM CPTNUM"), 305);
    kvb::RaiseCptNumLastNum("4111-042010");
    EXPECT_EQ(count("SELECT LASTNUM FROM CPTNUM"), 305);
}

} // namespace
