/*
 * Checks the setting that turns typed text and key codes into capitals, and puts its value back
 * after each test.
 */
#include "core/settings/uppercaseentry.h"

#include <gtest/gtest.h>

class UpperCaseEntryTest : public ::testing::Test {
protected:
    ~UpperCaseEntryTest() override { kvb::SetUpperCaseEntry(saved_); }

private:
    // Taken when the fixture is built, before the test body changes the setting; the destructor
    // writes it back.
    bool saved_ = kvb::UpperCaseEntry();
};

TEST_F(UpperCaseEntryTest, TextFollowsTheSetting)
{
    QString text = QStringLiteral("saisie é");
    kvb::SetUpperCaseEntry(false);
    EXPECT_EQ(kvb::UCaseTextIfPref(text), QStringLiteral("saisie é"));
    kvb::SetUpperCaseEntry(true);
    EXPECT_EQ(kvb::UCaseTextIfPref(text), QStringLiteral("SAISIE É"));
    // The argument is changed in place as well as returned.
    EXPECT_EQ(text, QStringLiteral("SAISIE É"));
}

TEST_F(UpperCaseEntryTest, KeyCodesInWindows1252)
{
    // The code of é drops by 32, from 233 to 201, just as a becomes A, but ÿ and œ do not follow
    // that step. 300 is beyond one byte and passes unchanged.
    const struct {
        int typed;
        int off;
        int on;
    } cases[] = {
        {'a', 'a', 'A'}, {'A', 'A', 'A'}, {'1', '1', '1'}, {233, 233, 201}, // é -> É
        {255, 255, 159},                                                   // ÿ -> Ÿ
        {156, 156, 140},                                                   // œ -> Œ
        {223, 223, 223},                                                   // ß has no one-letter capital
        {300, 300, 300},
    };
    for (const auto& c : cases) {
        for (const bool on : {false, true}) {
            kvb::SetUpperCaseEntry(on);
            int key = c.typed;
            kvb::UCaseKeyIfPref(key);
            EXPECT_EQ(key, on ? c.on : c.off) << c.typed << (on ? " on" : " off");
        }
    }
}
