// The reminder run offered at the opening of a year: only on the main post with parameter 337 at
// 1 and tenants in arrears; "Oui" starts the run the rent menu installed.
#include "core/workstation/posts/workstation.h"
#include "rents/reminders/unpaidoffer.h"
#include "tests/rents/reminders/unpaidrentsfixture.h"
#include "tests/support/dialogscript.h"

#include <gtest/gtest.h>

namespace {

class UnpaidOfferTest : public kvbtest::UnpaidRentsTest {
protected:
    void SetUp() override
    {
        UnpaidRentsTest::SetUp();
        kvb::InstallUnpaidReminderRun([this] { ++runs; });
        lease({"ALAIN", {{"L05", 300}}});
        lease({"BERNARD", {{"L04", 300}}});
    }
    void TearDown() override
    {
        kvb::InstallUnpaidReminderRun({});
        kvb::Workstation().MainPost = false;
        UnpaidRentsTest::TearDown();
    }
    int runs = 0;
};

TEST_F(UnpaidOfferTest, AskedOnTheMainPostWithTheParameter)
{
    const struct {
        bool mainPost;
        const char* parameter;
        int answer; // 0: no question
        int runs;
    } cases[] = {
        {true, "1", platform::ui::vbYes, 1},
        {true, "1", platform::ui::vbNo, 0},
        {false, "1", 0, 0},
        {true, "0", 0, 0},
    };
    for (const auto& c : cases) {
        runs = 0;
        kvb::Workstation().MainPost = c.mainPost;
        kvb::WritePref(kvb::Pref(337), c.parameter);
        kvbtest::DialogScript dialogs;
        if (c.answer)
            dialogs.AnswerMsgBox(c.answer, "Voulez-vous lancer la relance des 2 impayés 'loyers' ?");
        kvb::OfferUnpaidReminders();
        dialogs.VerifyAllUsed();
        EXPECT_EQ(runs, c.runs) << c.mainPost << c.parameter << c.answer;
    }
}

} // namespace
