/*
 * Checks how an IBAN or typed text is matched to a zero-based position in the country list, -1
 * meaning no match, and how stepping through archived bank details works.
 */
#include "accounts/bank/countrylist.h"
#include "accounts/bank/ribhistory.h"

#include <gtest/gtest.h>

namespace {

const QStringList countries = {"ALLEMAGNE [DE]", "BELGIQUE [BE]", "FRANCE [FR]", "ITALIE [IT]"};

TEST(CountryList, TheIbanPointsToItsCountryByTheCodeInBrackets)
{
    const std::pair<const char*, int> cases[] = {
        {"DE89370400440532013000", 0}, {"fr76", 2}, {"I", 3}, {"XX12", -1}, {"", -1}};
    for (const auto& [iban, index] : cases)
        EXPECT_EQ(kvb::CountryIndexForCode(countries, iban), index) << iban;
}

TEST(CountryList, ATypedCountryPointsToTheFirstNameItBegins)
{
    EXPECT_EQ(kvb::CountryIndexForName(countries, "bel"), 1);
    EXPECT_EQ(kvb::CountryIndexForName(countries, "FRANCE [FR]"), 2);
    EXPECT_EQ(kvb::CountryIndexForName(countries, "ESPAGNE"), -1);
}

TEST(CountryList, ATypedPartyCountryPointsByTheCodeAfterTheBracketOrAShortCode)
{
    // One letter after a bracket is not enough, so [F fails, while a bare f is taken as the start
    // of a code. ITA is too long for a code, and FRA [XX] fails because the bracketed code
    // decides, not the name.
    const std::pair<const char*, int> cases[] = {
        {"BELGIQUE [BE]", 1}, {"X [it", 3}, {"[F", -1}, {"f", 2}, {"de", 0}, {"ITA", -1}, {"FRA [XX]", -1}};
    for (const auto& [typed, index] : cases)
        EXPECT_EQ(kvb::CountryIndexForTyped(countries, typed), index) << typed;
}

TEST(RibHistoryPosition, StepsAndLinks)
{
    // Two archived sets: back twice to the oldest, forward twice to the current details.
    int position = 0;
    position = kvb::StepRibHistoPosition(position, 1);
    EXPECT_EQ(position, 1);
    position = kvb::StepRibHistoPosition(position, 1);
    EXPECT_EQ(position, 2);
    // Position 2 is the older of the two sets, so no previous link is offered. The step itself is
    // not given the number of sets; the links tell whether a move is possible.
    EXPECT_FALSE(kvb::RibHistoLinksAt(position, 2).previous);
    EXPECT_TRUE(kvb::RibHistoLinksAt(position, 2).next);
    position = kvb::StepRibHistoPosition(kvb::StepRibHistoPosition(position, 2), 2);
    EXPECT_EQ(position, 0);
    EXPECT_TRUE(kvb::RibHistoLinksAt(position, 2).previous);
    EXPECT_FALSE(kvb::RibHistoLinksAt(position, 2).next);
}

} // namespace
