#include "core/dialogs/closeddayquestion.h"
#include "tests/support/dialogscript.h"

#include <gtest/gtest.h>

namespace {

TEST(ClosedDayConfirmed, OnlyYesEntersTheClosedDay)
{
    for (const int answer : {platform::ui::vbYes, platform::ui::vbNo}) {
        kvbtest::DialogScript dialogs;
        dialogs.AnswerMsgBox(answer, "Voulez-vous vraiment saisir à la journée du 16/03/2026 qui est clôturée ?");

        EXPECT_EQ(kvb::ClosedDayConfirmed(QStringLiteral("16/03/2026"), QStringLiteral("Saisie des taxes")),
                  answer == platform::ui::vbYes);
        ASSERT_EQ(dialogs.Asked().size(), 1);
        EXPECT_EQ(dialogs.Asked().front().style,
                  platform::ui::vbQuestion | platform::ui::vbYesNo | platform::ui::vbDefaultButton2);
        EXPECT_EQ(dialogs.Asked().front().title, QStringLiteral("Saisie des taxes"));
    }
}

} // namespace
