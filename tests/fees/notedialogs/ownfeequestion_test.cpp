#include "fees/notedialogs/ownfeequestion.h"
#include "tests/support/dialogscript.h"

#include <gtest/gtest.h>

namespace {

TEST(OwnFeeConfirmed, OnlyYesLetsTheUserTypeHisOwnFee)
{
    for (const int answer : {platform::ui::vbYes, platform::ui::vbNo}) {
        kvbtest::DialogScript dialogs;
        dialogs.AnswerMsgBox(answer, "Voulez-vous vraiment saisir une valeur d'émolument différente du calcul automatique ?");

        EXPECT_EQ(kvb::OwnFeeConfirmed(), answer == platform::ui::vbYes);
        ASSERT_EQ(dialogs.Asked().size(), 1);
        EXPECT_EQ(dialogs.Asked().front().style, platform::ui::vbYesNo | platform::ui::vbDefaultButton2);
        EXPECT_EQ(dialogs.Asked().front().title, QStringLiteral("Attention"));
    }
}

} // namespace
