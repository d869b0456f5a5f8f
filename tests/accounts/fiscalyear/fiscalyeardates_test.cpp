/*
 * Checks the completion of a partly typed date and the search for the first day of the fiscal
 * year, both against an accounting date of 15/03/2024.
 */
#include "accounts/fiscalyear/fiscalyeardates.h"
#include "core/records/prefs/prefs.h"
#include "tests/accounts/accountsdbfixture.h"

#include <gtest/gtest.h>

namespace {

class FiscalYearDates : public kvbtest::AccountsDbTest {
protected:
    void SetUp() override
    {
        AccountsDbTest::SetUp();
        kvb::WritePref(kvb::Pref::DateComptable, "15/03/2024");
    }
};

TEST_F(FiscalYearDates, CompletionFromTheAccountingDate)
{
    // Missing parts come from the accounting date: "5" takes March 2024 and "5/4" takes the year.
    // 29/02 is accepted because 2024 is a leap year.
    const std::pair<const char*, const char*> completed[] = {
        {"5", "05/03/2024"},        {"5/4", "05/04/2024"},   {"050424", "05/04/2024"},
        {"05042024", "05/04/2024"}, {"5/4/23", "05/04/2023"}, {"29/02", "29/02/2024"},
    };
    for (const auto& [typed, expected] : completed) {
        QString text = typed;
        EXPECT_TRUE(kvb::CompleteDateCompta(text)) << typed;
        EXPECT_EQ(text, expected) << typed;
    }
    for (const char* refused : {"31/02", "32", "abc", "", "01/01/1099"}) {
        QString text = refused;
        EXPECT_FALSE(kvb::CompleteDateCompta(text)) << refused;
        EXPECT_EQ(text, refused) << "a refused date stays as typed";
    }
}

TEST_F(FiscalYearDates, FirstDayIsTheLatestDateOfEntryOne)
{
    // With no lines yet, the answer is 1 January 2024.
    EXPECT_EQ(kvb::GetDebutExercice(), QDate(2024, 1, 1));
    addLine(1, QDate(2024, 1, 1));
    addLine(1, QDate(2024, 1, 2));
    addLine(2, QDate(2024, 1, 3));
    // Of the two dates under number 1 the later wins; 3 January belongs to entry 2 and is ignored.
    EXPECT_EQ(kvb::GetDebutExercice(), QDate(2024, 1, 2));
}

} // namespace
