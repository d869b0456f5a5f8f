// The invoicing periods and dates of a farm lease for every periodicity, a code outside 0 to 3,
// months that wrap past December, and the default days of the months.
#include "core/leases/farmperiods.h"

#include "core/leases/leaseperiods.h"
#include "core/records/prefs/prefs.h"
#include "tests/core/maindbfixture.h"
#include "tests/support/qstringprint.h"

#include <gtest/gtest.h>

namespace {

// The period is named by the invoicing month that opens it, and a date before the year's first one
// belongs to the last period of the year before.
TEST(FarmPeriods, TheDatesMonthFindsItsInvoicingPeriod)
{
    // With perfact 3 and no months given, the quarters open in 03, 06, 09 and 12: May falls in
    // 03/2024 and February in 12/2023. Giving "01" moves them to 01, 04, 07 and 10. A code outside
    // 0 to 3 uses the months as given, or month 00 when there are none.
    struct Case {
        int perfact;
        const char* moisFact;
        const char* date;
        const char* period;
    } cases[] = {
        {3, "", "15/05/2024", "03/2024"},
        {3, "", "10/02/2024", "12/2023"},
        {3, "", "31/03/2024", "03/2024"},
        {3, "01", "20/12/2024", "10/2024"},
        {0, "", "01/11/2024", "12/2023"},
        {0, "", "01/12/2024", "12/2024"},
        {0, "06", "30/06/2024", "06/2024"},
        {1, "11/05", "12/12/2024", "05/2024"},
        {1, "11/05", "12/03/2024", "05/2023"},
        {1, "11/05", "01/11/2024", "11/2024"},
        {2, "02/06/10", "28/09/2024", "06/2024"},
        {2, "02/06/10", "28/01/2024", "10/2023"},
        {7, "04", "01/04/2024", "04/2024"},
        {7, "04", "01/09/2024", "04/2024"},
        {-1, "", "01/09/2024", "00/2024"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(kvb::GetPeriodeFactFerm(c.perfact, c.moisFact, c.date), c.period) << c.perfact << " " << c.moisFact << " " << c.date;
}

TEST(FarmPeriods, TheInvoicingYearEndsInThePeriodsYear)
{
    // The last month of the list takes the period's year. A first month that is later in the
    // calendar goes to the year before: "11/05" with 05/2024 runs from 11/2023 to 05/2024.
    struct Case {
        int perfact;
        const char* moisFact;
        const char* period;
        const char* first;
        const char* last;
        bool lastPeriod;
    } cases[] = {
        {1, "11/05", "05/2024", "11/2023", "05/2024", true},
        {1, "11/05", "11/2024", "11/2023", "05/2024", false},
        {0, "", "12/2024", "12/2024", "12/2024", true},
        {0, "09", "09/2024", "09/2024", "09/2024", true},
        {3, "", "06/2024", "03/2024", "12/2024", false},
        {2, "", "12/2024", "04/2024", "12/2024", true},
        {9, "", "00/2024", "00/2024", "00/2024", true},
    };
    for (const Case& c : cases) {
        // The list is worked out once and given to both functions below, so they judge the same
        // months.
        const QStringList months = kvb::InvoicingMonths(c.perfact, c.moisFact);
        const kvb::InvoicingYear year = kvb::InvoicingYearWindow(months, c.period);
        EXPECT_EQ(year.first, c.first) << c.perfact << " " << c.moisFact;
        EXPECT_EQ(year.last, c.last) << c.perfact << " " << c.moisFact;
        EXPECT_EQ(kvb::IsLastInvoicingPeriod(months, c.period), c.lastPeriod) << c.perfact << " " << c.period;
    }
}

// Needs a fixture because the default days are stored prefs. It has its own name since GoogleTest
// refuses TEST and TEST_F in one suite.
class FarmInvoicingDateTest : public kvbtest::MainDbTest {};

TEST_F(FarmInvoicingDateTest, TheDayIsTheLeasesOrTheMonthsDefault)
{
    kvb::WritePref(kvb::Pref(123), "25"); // March
    kvb::WritePref(kvb::Pref(129), "5");  // September
    // Days pair with months by position. In "10/ " March has 10 and September is blank, so its
    // default 5 gives 05/09/2024. "00" and a list too short also mean the default. A month outside
    // the list gives an empty string, and June, with no default stored here, gives day 00.
    struct Case {
        const char* moisFact;
        const char* joursFact;
        const char* period;
        const char* date;
    } cases[] = {
        {"03/09", "10/ ", "03/2024", "10/03/2024"},
        {"03/09", "10/ ", "09/2024", "05/09/2024"},
        {"03/09", "", "03/2024", "25/03/2024"},
        {"03/09", "00/00", "03/2024", "25/03/2024"},
        {"03/09", "10", "09/2024", "05/09/2024"},
        {"03/09", "", "06/2024", ""},
        {"", "", "12/2024", ""},
        {"03/06", "", "06/2024", "00/06/2024"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(kvb::GetDateFactFerm(c.moisFact, c.joursFact, c.period), c.date) << c.moisFact << " " << c.joursFact << " " << c.period;
}

} // namespace
