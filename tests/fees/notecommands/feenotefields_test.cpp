#include "fees/notecommands/feenotelotchoice.h"
#include "fees/notecommands/feenoteprovision.h"
#include "fees/notecommands/feeprintchoices.h"
#include "tests/fees/note/feenotefixture.h"

#include <gtest/gtest.h>

namespace {

using kvbtest::FeeNoteTest;

TEST(FeePrintChoices, DuplicatesAndTheStatementTicked)
{
    const struct {
        QStringList combo;
        bool closed;
        bool summary;
        QStringList invoices;
        bool definitive;
        bool provisional;
    } cases[] = {
        {{"Taxe"}, false, false, {}, false, true},
        {{"Taxe", "F00012", "A00003"}, false, true, {"Tous les duplicatas", "F00012", "A00003"}, false, false},
        {{"Taxe", "F00012"}, true, false, {"Tous les duplicatas", "F00012"}, true, false},
    };
    for (const auto& c : cases) {
        const kvb::FeePrintChoices choices = kvb::InitCombo3(c.combo, c.closed, c.summary);
        EXPECT_EQ(choices.invoices, c.invoices);
        EXPECT_EQ(choices.definitive, c.definitive);
        EXPECT_EQ(choices.provisional, c.provisional);
    }
}

TEST(FeeNoteLotText, TheChosenRowOrTheNoneRowUpperCased)
{
    EXPECT_EQ(kvb::FeeNoteLotText({u"00012"_qs, u"DUPONT - 12 RUE HAUTE - PARIS"_qs, 7}), u"DUPONT - 12 RUE HAUTE - PARIS"_qs);
    EXPECT_EQ(kvb::FeeNoteLotText({u"00000"_qs, u"Si cette taxe ne se rapporte pas à un lot"_qs, -1}),
              u"CETTE TAXE NE SE RAPPORTE PAS À UN LOT"_qs);
}

TEST_F(FeeNoteTest, TheProvisionIsReadAsAnAmountAndMarksTheNote)
{
    EXPECT_EQ(kvb::SetProvision(note, u"1500,5"_qs), u"1 500,50"_qs);
    EXPECT_DOUBLE_EQ(note.header.provision, 1500.5);
    EXPECT_TRUE(note.header.modif);
    note.header.modif = false;
    EXPECT_EQ(kvb::SetProvision(note, u"1 500,50"_qs), u"1 500,50"_qs);
    EXPECT_FALSE(note.header.modif) << "unchanged";
}

} // namespace
