#include "accounts/oppositions/oppocells.h"
#include "core/records/prefs/prefs.h"
#include "tests/accounts/accountsdbfixture.h"

#include <gtest/gtest.h>

namespace {

using OppositionCells = kvbtest::AccountsDbTest;

TEST_F(OppositionCells, AmountsAndDates)
{
    kvb::WritePref(kvb::Pref::DateComptable, "15/03/2024");
    const struct {
        const char* typed;
        bool rentWindow;
        bool accepted;
        const char* shown;
    } amounts[] = {
        {"1500", false, true, "1 500,00"},
        {"9999999,99", false, true, "9 999 999,99"},
        {"10000000", false, false, ""},
        {"10000000", true, true, "10 000 000,00"},
        {"", false, true, "0,00"},
    };
    for (const auto& c : amounts) {
        QString text = c.typed;
        EXPECT_EQ(kvb::OppoAmountCell(text, c.rentWindow), c.accepted) << c.typed;
        EXPECT_EQ(text, c.shown) << c.typed;
    }
    const struct {
        const char* typed;
        bool accepted;
        const char* shown;
    } dates[] = {
        {"", true, ""}, {"  ", true, ""}, {"5/2", true, "05/02/2024"}, {"05022023", true, "05/02/2023"},
        {"32/01/2024", false, ""}, {"demain", false, ""},
    };
    for (const auto& c : dates) {
        QString text = c.typed;
        EXPECT_EQ(kvb::OppoDateCell(text), c.accepted) << c.typed;
        EXPECT_EQ(text, c.shown) << c.typed;
    }
}

TEST_F(OppositionCells, CoOwnerSharesAcceptedAndRefused)
{
    const struct {
        const char* typed;
        bool accepted;
        const char* shown;
    } shares[] = {
        {"1/3", true, "1/3"},       {"50", true, "50,00 %"},   {"50%", true, "50%"},  {"0,5", true, "0,5"},
        {"99", true, "99,00 %"},    {"100", false, "100"},     {"0", false, "0"},     {"abc", false, "abc"},
        {"", true, ""},             {"50,00 %", true, "50,00 %"},
    };
    for (const auto& c : shares) {
        QString text = c.typed;
        EXPECT_EQ(kvb::IndivShareCell(text), c.accepted) << c.typed;
        EXPECT_EQ(text, c.shown) << c.typed;
    }

    const struct {
        QStringList shares;
        const char* message;
    } totals[] = {
        {{}, ""},
        {{"1/3", "1/3", "1/3"}, ""},
        {{"50,00 %", "1/2"}, ""},
        {{"50,00 %", "25,00 %"}, "L'addition des parts de l'indivision doit être égale à 100 % et vaut actuellement 75,00 %"},
        {{"1/2", "1/3", "1/3"}, "L'addition des parts de l'indivision doit être égale à 100 % et vaut actuellement 117,00 %"},
    };
    for (const auto& c : totals)
        EXPECT_EQ(kvb::CheckIndivSharesTotal(c.shares), c.message) << c.shares.join('+').toStdString();
}

TEST(CoOwnerChoice, OnlyAnotherAccountOfTheClassNotYetListed)
{
    using kvb::CoOwnerChoice;
    const std::vector<qint32> others{11, 12};
    const struct {
        kvb::CoOwnerCandidate chosen;
        qint32 current;
        CoOwnerChoice expected;
    } cases[] = {
        {{13, "4112"}, 0, CoOwnerChoice::Accepted},
        {{13, "4112"}, 13, CoOwnerChoice::Unchanged},
        {{11, "4112"}, 0, CoOwnerChoice::Refused},  // already on another row
        {{14, "4114"}, 0, CoOwnerChoice::Refused},  // another class
        {{10, "4112"}, 0, CoOwnerChoice::Refused},  // the owner itself
        {{0, ""}, 0, CoOwnerChoice::Refused},
    };
    for (const auto& c : cases)
        EXPECT_EQ(kvb::CheckCoOwnerChoice(c.chosen, "4112", 10, c.current, others), c.expected) << c.chosen.num;
}

} // namespace
