// The five-digit record numbers of buildings: a typed number in its stored form, the next free one
// and the test of a number already in use.
#include "core/records/year/maindb.h"
#include "rents/records/recordnumber.h"
#include "tests/rents/rentsdbfixture.h"
#include "tests/support/qstringprint.h"

#include <gtest/gtest.h>

namespace {

struct TypedNumber {
    const char* typed;
    const char* stored;
};

class RecordNumberTest : public kvbtest::RentsDbTest {
protected:
    QString next() { return kvb::NextRecordNumber(db, "IMMEUBLE", "NOIMM"); }
    bool taken(const QString& number, qint32 current, bool isNew)
    {
        return kvb::RecordNumberTaken(db, "IMMEUBLE", "NOIMM", number, current, isNew);
    }
};

TEST(RecordNumberForm, TypedTextsTakeTheirStoredForm)
{
    const TypedNumber cases[] = {
        {"347", "00347"},   {"347b", "00347B"}, {"347B", "00347B"}, {"00347B", "00347B"},
        {" 12 ", "00012"},  {"123456", "23456"}, {"ABC", "00000C"}, {"-", "00000"},  {"12-", "00012"},
    };
    for (const TypedNumber& c : cases)
        EXPECT_EQ(kvb::NormalizeRecordNumber(c.typed), QString::fromLatin1(c.stored)) << c.typed;
}

TEST_F(RecordNumberTest, TheNextNumberFollowsTheHighestInTextOrder)
{
    EXPECT_EQ(next(), "00001");
    addBuilding("00012", "RUE A");
    addBuilding("00347B", "RUE B");
    EXPECT_EQ(next(), "00348");
    for (const char* typed : {"*", "", "  "})
        EXPECT_EQ(kvb::RecordNumberFromText(db, "IMMEUBLE", "NOIMM", typed), "00348") << typed;
    EXPECT_EQ(kvb::RecordNumberFromText(db, "IMMEUBLE", "NOIMM", "9c"), "00009C");
    addBuilding("99999", "RUE C");
    // Only the last five digits remain.
    EXPECT_EQ(next(), "00000");
}

TEST_F(RecordNumberTest, ANumberIsTakenOnlyByAnotherRecord)
{
    const qint32 first = addBuilding("00347", "RUE A");
    const qint32 second = addBuilding("00348", "RUE B");
    EXPECT_FALSE(taken("00347", first, false));
    EXPECT_TRUE(taken("00347", second, false));
    EXPECT_TRUE(taken("00347", 0, true));
    EXPECT_FALSE(taken("00349", 0, true));
    addBuilding("00350B", "RUE C");
    EXPECT_TRUE(taken("00350b", 0, true)) << "the letter's case does not make another number";
}

} // namespace
