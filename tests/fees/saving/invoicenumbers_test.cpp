/*
 * Checks how fee invoice numbers are written and how issuing one reads, raises and stores a
 * counter kept as text in a preference, with one counter for the F numbers and another for the A
 * numbers.
 */
#include "core/records/prefs/prefs.h"
#include "fees/saving/invoicenumbers.h"
#include "tests/fees/saving/feesavefixture.h"

namespace {

using kvbtest::FeeSaveTest;

TEST(FeeInvoiceNumber, TakesMoreDigitsRatherThanWrapping)
{
    EXPECT_EQ(kvb::FeeInvoiceNumber(u'F', 1), u"F00001"_qs);
    EXPECT_EQ(kvb::FeeInvoiceNumber(u'A', 99999), u"A99999"_qs);
    EXPECT_EQ(kvb::FeeInvoiceNumber(u'F', 100000), u"F100000"_qs);
}

TEST_F(FeeSaveTest, TheNextNumberFollowsTheCounterAndNeverIsZero)
{
    const struct {
        const char* counter;
        const char* issued;
        const char* stored;
    } cases[] = {{"12", "F00013", "13"}, {"99999", "F100000", "100000"}, {"", "F00001", "1"}, {"-1", "F00001", "1"}};
    // Each write replaces the counter left by the case before, so the cases do not depend on their
    // order. Empty or negative text counts as zero, which gives 1 as the next number.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.counter);
        kvb::WritePref(kvb::Pref(6), QString::fromLatin1(c.counter));
        EXPECT_EQ(kvb::IssueFeeInvoiceNumber(false), QString::fromLatin1(c.issued));
        EXPECT_EQ(kvb::ReadPref(kvb::Pref(6)), QString::fromLatin1(c.stored));
    }
    EXPECT_EQ(kvb::IssueFeeInvoiceNumber(true), u"A00001"_qs);
    EXPECT_EQ(kvb::ReadPref(kvb::Pref(7)), u"1"_qs);
}

} // namespace
