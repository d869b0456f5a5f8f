#include "core/text/addresses/intervtext.h"
#include "tests/core/maindbfixture.h"

namespace {

class IntervTextTest : public kvbtest::MainDbTest {
protected:
    void SetUp() override
    {
        kvbtest::MainDbTest::SetUp();
        db.Execute("CREATE TABLE INTERV (NUM LONG, NOM TEXT(50), PRENOM TEXT(50), CP TEXT(10))");
        db.Execute("INSERT INTO INTERV VALUES (7, 'DURAND', NULL, '2A004')");
    }
};

TEST_F(IntervTextTest, EveryFieldInOrderSeparatedByTabs)
{
    EXPECT_EQ(kvb::GetIntervText(7), QStringLiteral("NUM=7\tNOM=DURAND\tPRENOM=\tCP=2A004"));
}

TEST_F(IntervTextTest, AnUnknownPartyGivesNothing)
{
    EXPECT_EQ(kvb::GetIntervText(8), QString());
    kvb::ForgetMainDb();
    EXPECT_EQ(kvb::GetIntervText(7), QString());
}

} // namespace
