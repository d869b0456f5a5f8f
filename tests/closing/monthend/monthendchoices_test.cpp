// The monthly prints' choices: the boxes at opening from parameter 212 (mandatory ones always on,
// the optional ones as saved, those the program cannot print never), the text written back, the
// months offered and the last day of the chosen month.
#include "closing/monthend/monthendchoices.h"
#include "core/records/prefs/prefs.h"
#include "tests/entry/postingdbfixture.h"

#include <gtest/gtest.h>

namespace {

QList<int> monthendChecked(const kvb::MonthEndChoices& choices)
{
    QList<int> checked;
    for (int index = 0; index < kvb::MonthEndDocumentCount; ++index) {
        if (choices.documents[size_t(index)])
            checked << index;
    }
    return checked;
}

TEST(MonthEndChoices, BoxesAtOpeningFromTheSavedText)
{
    const struct {
        const char* name;
        const char* saved;
        QList<int> checked;
        bool onePerPage;
    } cases[] = {
        {"nothing saved", "", {0, 1, 2, 11}, false},
        {"optional boxes and the ledger's option", "/0=1//1=1//2=1//3=0//4=1//5=0//6=1//8=1//CHECK2=1/",
         {0, 1, 2, 4, 6, 8, 11}, true},
        {"mandatory boxes keep their state", "/0=0//1=0//2=0//3=1//11=0//CHECK2=0/", {0, 1, 2, 11}, false},
        {"the fee survey is kept as saved", "/7=1//9=1//10=1/", {0, 1, 2, 7, 9, 10, 11}, false},
        {"box 1 is not box 10", "/1=1//10=0//5=1/", {0, 1, 2, 5, 11}, false},
    };
    for (const auto& c : cases) {
        const kvb::MonthEndChoices choices = kvb::MonthEndChoicesAtOpening(c.saved);
        EXPECT_EQ(monthendChecked(choices), c.checked) << c.name;
        EXPECT_EQ(choices.onePerPage, c.onePerPage) << c.name;
    }
}

TEST(MonthEndChoices, TextListsEveryBoxThenTheLedgerOption)
{
    kvb::MonthEndChoices choices = kvb::MonthEndChoicesAtOpening(QString());
    choices.documents[8] = true;
    choices.onePerPage = true;
    EXPECT_EQ(kvb::MonthEndChoicesText(choices),
              "/0=1//1=1//2=1//3=0//4=0//5=0//6=0//7=0//8=1//9=0//10=0//11=1//CHECK2=1/");
}

TEST(MonthEndChoices, MonthsUpToTheAccountingDateAndTheirLastDay)
{
    EXPECT_EQ(kvb::MonthEndMonths(QDate(2026, 3, 16)), (QStringList{"Janvier", "Février", "Mars"}));
    EXPECT_EQ(kvb::MonthEndMonths(QDate(2026, 12, 31)).size(), 12);
    EXPECT_EQ(kvb::MonthEndMonths(QDate(2026, 12, 31)).last(), "Décembre");
    EXPECT_TRUE(kvb::MonthEndMonths(QDate()).isEmpty());
    const struct {
        int month, year;
        const char* lastDay;
    } days[] = {{0, 2026, "31/01/2026"}, {1, 2024, "29/02/2024"}, {1, 2026, "28/02/2026"}, {11, 2026, "31/12/2026"}};
    for (const auto& d : days)
        EXPECT_EQ(kvb::MonthEndLastDay(d.month, d.year), d.lastDay) << d.month << " " << d.year;
}

class MonthEndChoicesParameter : public kvbtest::PostingDbTest {};

TEST_F(MonthEndChoicesParameter, SavedChoicesComeBackAtTheNextOpening)
{
    kvb::MonthEndChoices choices = kvb::ReadMonthEndChoices();
    choices.documents[5] = true;
    choices.documents[0] = false;
    choices.onePerPage = true;
    kvb::SaveMonthEndChoices(choices);
    EXPECT_EQ(kvb::ReadPref(kvb::Pref(212)), kvb::MonthEndChoicesText(choices));
    const kvb::MonthEndChoices again = kvb::ReadMonthEndChoices();
    EXPECT_EQ(monthendChecked(again), (QList<int>{0, 1, 2, 5, 11}));
    EXPECT_TRUE(again.onePerPage);
}

} // namespace
