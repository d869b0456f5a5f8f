// The levy payment question: its caption and reminder for the month, the option preselected, and
// what each way of leaving it answers.
#include "entry/ui/levies/dalertifurglt.h"
#include "tests/support/whenshownmodal.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

TEST(DAlertIFURglt, CaptionReminderAndAnswers)
{
    struct Case {
        const char* name;
        bool preselected;
        int option;  // ticked by the user, -1 none
        int button;  // pressed, -1 closed from the title bar
        kvb::IfuPaymentChoice expected;
    };
    const Case cases[] = {
        {"paid online", false, 0, 0, {0, 0}},
        {"the transfer preselected", true, -1, 0, {0, 1}},
        {"later, then cancelled", false, 2, 1, {1, 2}},
        {"closed", false, -1, -1, {-1, -1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        kvbtest::WhenShownModal<kvb::DAlertIFURglt>([&](kvb::DAlertIFURglt& dialog) {
            EXPECT_EQ(dialog.Caption(), "Réglement de la déclaration 2777 du mois de 03/2024");
            EXPECT_EQ(dialog.Label1->text(), "Les prélèvements sur intérêts du mois de 03/2024 doivent être réglés avant le 15/03/2024");
            EXPECT_EQ(dialog.Option1[1].isChecked(), c.preselected);
            if (c.option >= 0)
                dialog.Option1[c.option].click();
            if (c.button >= 0)
                dialog.Command1[c.button].click();
            else
                dialog.close();
        });
        const kvb::IfuPaymentChoice choice = kvb::AskIfuPayment("03/2024", "31/03/2024", c.preselected);
        EXPECT_EQ(choice.button, c.expected.button);
        EXPECT_EQ(choice.option, c.expected.option);
    }
    EXPECT_TRUE(kvb::DAlertIFURglt().Option1[0].text().contains("‘www.impots.gouv.fr’"));
}

} // namespace
