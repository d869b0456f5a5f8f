/*
 * Checks the rent calendar of a lease: the call date current on a given day, the period that call
 * covers, and the call after it. A table of cases drives the three questions in sequence through
 * one parameterised test, each answer being compared with its own column. Separate tests cover
 * period bounds for dates that are not calls, last periods cut by the end of the lease, and the
 * month arithmetic underneath. LeaseCalendar carries the lease's settings into the functions.
 */
#include "core/leases/rentcalendar.h"

#include "core/leases/leaseperiods.h"
#include "core/leases/leaserevision.h"

#include "platform/vb/variant/conversions.h"

#include <gtest/gtest.h>

namespace {

using kvb::LeaseCalendar;

QDate rentcalendarTestDay(const char* text)
{
    return QDate::fromString(QString::fromLatin1(text), QStringLiteral("dd/MM/yyyy"));
}

platform::Variant rentcalendarTestDate(const char* text)
{
    // Empty text becomes Null, which is how a lease without an entry, end or call date is
    // described.
    return *text ? platform::CDate(QString::fromLatin1(text)) : platform::Variant::Null();
}

LeaseCalendar rentcalendarTestLease(const char* entree, const char* fin, int periodicite)
{
    // Fields not set here keep their defaults, with which the separate tests below expect periods
    // in arrears.
    LeaseCalendar lease;
    lease.dtEntree = rentcalendarTestDate(entree);
    lease.dtFin = rentcalendarTestDate(fin);
    lease.periodicite = periodicite;
    return lease;
}

struct RentCalendarCase {
    const char* name;
    // 0 is monthly, 1 quarterly, 2 annual and 3 half-yearly; 4 has no months and gives no call.
    int periodicite;
    // 1 calls in advance, at the start of the period; 0 calls in arrears, at its end.
    int terme;
    // 1 ends the periods with the civil quarter, half-year or year: an entry on 15/02 in quarters
    // gives a first period ending on 31/03.
    int aligneCivil;
    // With 0 the first period is cut at a month's end. With 1 the calls follow the entry day: the
    // 10th, then the 10th of the next month. With 2 the first period is whole, 15/02 to 14/05, and
    // the second is cut, 15/05 to 31/07.
    int avisDecale;
    const char* entree;
    const char* fin;
    const char* appel; // the lease's DTAPPEL
    const char* at;    // the working date
    // Days by which a call comes early. With 10 days, 22/03 reaches 01/04 and gives that call;
    // 21/03 reaches 31/03 and stays on the call of 01/01.
    int leadDays;
    const char* call;  // the call date current at that date
    // Left empty when a case checks the call date alone.
    const char* start; // the bounds of the period of that call date
    const char* end;
    const char* next;  // the call date after it, asked from the day after it
};

// GoogleTest finds this by its name and prints the case's name on failure instead of its raw
// bytes.
void PrintTo(const RentCalendarCase& c, std::ostream* os) { *os << c.name; }

class RentCalendar : public ::testing::TestWithParam<RentCalendarCase> {};

TEST_P(RentCalendar, CallsAndPeriods)
{
    const RentCalendarCase& c = GetParam();
    LeaseCalendar lease = rentcalendarTestLease(c.entree, c.fin, c.periodicite);
    lease.dtAppel = rentcalendarTestDate(c.appel);
    lease.terme = c.terme;
    lease.aligneCivil = c.aligneCivil;
    lease.avisDecale = c.avisDecale;

    const QString call = kvb::GetDateAppelPeriode(lease, rentcalendarTestDay(c.at), c.leadDays);
    EXPECT_EQ(call, QString::fromLatin1(c.call));
    if (!*c.start)
        return;
    QDate start;
    QDate end;
    ASSERT_TRUE(kvb::GetPeriodeBail(lease, rentcalendarTestDay(c.call), start, end));
    EXPECT_EQ(start, rentcalendarTestDay(c.start));
    EXPECT_EQ(end, rentcalendarTestDay(c.end));
    // Written without leading zeros on purpose: the function rewrites its argument, so "16/3/2024"
    // must come back as "16/03/2024".
    QString after = rentcalendarTestDay(c.call).addDays(1).toString(QStringLiteral("d/M/yyyy"));
    EXPECT_EQ(kvb::GetDateAppelSuivante(after, lease, c.leadDays), QString::fromLatin1(c.next));
    EXPECT_EQ(after, rentcalendarTestDay(c.call).addDays(1).toString(QStringLiteral("dd/MM/yyyy")));
}

// An entry on the 31st is called on the last day of a shorter month, 29/02/2024 or 28/02/2023.
// When the lease ends inside the current period, the next call is that same call again, as with
// the end on 15/05/2024.
const RentCalendarCase rentcalendarCases[] = {
    {"MonthlyAdvanceFirstProrated", 0, 1, 0, 0, "15/03/2024", "", "", "20/03/2024", 0, "15/03/2024", "15/03/2024",
     "31/03/2024", "01/04/2024"},
    {"MonthlyAdvanceLater", 0, 1, 0, 0, "15/03/2024", "", "", "10/04/2024", 0, "01/04/2024", "01/04/2024", "30/04/2024",
     "01/05/2024"},
    {"MonthlyArrears", 0, 0, 0, 0, "15/03/2024", "", "", "31/03/2024", 0, "31/03/2024", "15/03/2024", "31/03/2024",
     "30/04/2024"},
    {"MonthlyArrearsSecond", 0, 0, 0, 0, "15/03/2024", "", "", "15/05/2024", 0, "30/04/2024", "01/04/2024", "30/04/2024",
     "31/05/2024"},
    {"QuarterlyArrearsCivil", 1, 0, 1, 0, "15/02/2024", "", "", "02/04/2024", 0, "31/03/2024", "15/02/2024", "31/03/2024",
     "30/06/2024"},
    {"QuarterlyAdvanceCivil", 1, 1, 1, 0, "15/02/2024", "", "", "20/02/2024", 0, "15/02/2024", "15/02/2024", "31/03/2024",
     "01/04/2024"},
    {"QuarterlyAdvanceSecondProrated", 1, 1, 0, 2, "15/02/2024", "", "", "20/02/2024", 0, "15/02/2024", "15/02/2024",
     "14/05/2024", "01/05/2024"},
    {"QuarterlyAdvanceSecondPeriod", 1, 1, 0, 2, "15/02/2024", "", "", "20/05/2024", 0, "01/05/2024", "15/05/2024",
     "31/07/2024", "01/08/2024"},
    {"MonthlyAdvanceShifted", 0, 1, 0, 1, "10/01/2024", "", "", "15/02/2024", 0, "10/02/2024", "10/02/2024", "09/03/2024",
     "10/03/2024"},
    {"LeadDaysBringTheCallForward", 1, 1, 0, 0, "01/01/2024", "", "", "22/03/2024", 10, "01/04/2024", "01/04/2024",
     "30/06/2024", "01/07/2024"},
    {"LeadDaysNotYet", 1, 1, 0, 0, "01/01/2024", "", "", "21/03/2024", 10, "01/01/2024", "01/01/2024", "31/03/2024",
     "01/04/2024"},
    {"ShiftedEntryOn31CalledOnShortMonthsEnd", 0, 1, 0, 1, "31/01/2024", "", "", "29/02/2024", 0, "29/02/2024", "", "",
     ""},
    {"CallOnTheEndDateKeepsTheLastCall", 0, 0, 0, 0, "15/03/2024", "31/05/2024", "30/04/2024", "10/06/2024", 0,
     "30/04/2024", "", "", ""},
    {"NoEntryDateNoCall", 0, 1, 0, 0, "", "", "", "10/06/2024", 0, "", "", "", ""},
    {"PeriodicityWithoutMonthsNoCall", 4, 1, 0, 0, "01/01/2024", "", "", "10/06/2024", 0, "", "", "", ""},
    {"HalfYearlyArrearsCivil", 3, 0, 1, 0, "15/02/2024", "", "", "01/07/2024", 0, "30/06/2024", "15/02/2024", "30/06/2024",
     "31/12/2024"},
    {"AnnualAdvanceCivilEnteredOnALeapDay", 2, 1, 1, 0, "29/02/2024", "", "", "01/03/2024", 0, "29/02/2024", "29/02/2024",
     "31/12/2024", "01/01/2025"},
    {"MonthlyAdvanceLastPeriodEndsMidMonth", 0, 1, 0, 0, "01/01/2024", "15/05/2024", "", "03/05/2024", 0, "01/05/2024",
     "01/05/2024", "15/05/2024", "01/05/2024"},
    {"MonthlyArrearsShiftedCalledOnTheDayBeforeTheAnniversary", 0, 0, 0, 1, "10/01/2024", "", "", "15/03/2024", 0, "09/03/2024",
     "", "", ""},
    {"ShiftedEntryOn31CalledOnFebruaryEndOfACommonYear", 0, 1, 0, 1, "31/01/2023", "", "", "01/03/2023", 0, "28/02/2023", "",
     "", ""},
};

// The names become part of the test names, so they must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Leases, RentCalendar, ::testing::ValuesIn(rentcalendarCases),
                         [](const ::testing::TestParamInfo<RentCalendarCase>& info) { return std::string(info.param.name); });

TEST(RentCalendarTest, ArrearsPeriodBoundsFollowTheDateGiven)
{
    const LeaseCalendar lease = rentcalendarTestLease("01/01/2020", "", 1);
    QDate start;
    QDate end;
    ASSERT_TRUE(kvb::GetPeriodeBail(lease, QDate(2024, 3, 31), start, end));
    EXPECT_EQ(start, QDate(2024, 1, 1));
    EXPECT_EQ(end, QDate(2024, 3, 31));
    // 15/04 is not a month's end, so the period stops the day before it and starts three months
    // earlier, on 15/01. The month's end 31/03 above is itself the last day.
    ASSERT_TRUE(kvb::GetPeriodeBail(lease, QDate(2024, 4, 15), start, end));
    EXPECT_EQ(start, QDate(2024, 1, 15));
    EXPECT_EQ(end, QDate(2024, 4, 14));
}

TEST(RentCalendarTest, LastPeriodEndsOnTheEndDateAfterThePreviousPeriod)
{
    const LeaseCalendar lease = rentcalendarTestLease("01/01/2024", "15/05/2024", 0);
    QDate start;
    QDate end;
    // April's period ends on 30/04, so the last one starts on 01/05 and is cut at the end date.
    ASSERT_TRUE(kvb::GetPeriodeBail(lease, QDate(2024, 5, 15), start, end));
    EXPECT_EQ(start, QDate(2024, 5, 1));
    EXPECT_EQ(end, QDate(2024, 5, 15));
}

TEST(RentCalendarTest, LastShiftedPeriodInArrearsStartsOnTheAnniversaryDay)
{
    LeaseCalendar lease = rentcalendarTestLease("10/01/2024", "20/05/2024", 0);
    lease.avisDecale = 1;
    QDate start;
    QDate end;
    // The date asked lies after the end of the lease; the period still stops on 20/05 and starts
    // on the 10th, the entry day.
    ASSERT_TRUE(kvb::GetPeriodeBail(lease, QDate(2024, 5, 25), start, end));
    EXPECT_EQ(start, QDate(2024, 5, 10));
    EXPECT_EQ(end, QDate(2024, 5, 20));
}

TEST(RentCalendarTest, MonthsOfPeriodsAndRevisions)
{
    // The codes do not follow the length of the period: 2 is twelve months and 3 is six. Codes
    // outside 0 to 3 give 0.
    EXPECT_EQ(kvb::GetMoisPeriode(0), 1);
    EXPECT_EQ(kvb::GetMoisPeriode(1), 3);
    EXPECT_EQ(kvb::GetMoisPeriode(2), 12);
    EXPECT_EQ(kvb::GetMoisPeriode(3), 6);
    EXPECT_EQ(kvb::GetMoisPeriode(4), 0);
    EXPECT_EQ(kvb::GetMoisPeriode(-1), 0);
    EXPECT_EQ(kvb::GetMoisRevision(2), 36);
    for (int type : {0, 1, 3})
        EXPECT_EQ(kvb::GetMoisRevision(type), 12) << type;
}

TEST(RentCalendarTest, CivilAlignmentAndMonthLengths)
{
    EXPECT_EQ(kvb::GetJoursMois(QDate(2024, 2, 10)), 29);
    EXPECT_EQ(kvb::GetJoursMois(QDate(2023, 2, 10)), 28);
    // The month goes back to the first of its civil period and the day is kept: May becomes April
    // in quarters, December becomes July in half-years. Monthly periods, or a last argument of 0,
    // leave the date as it is.
    EXPECT_EQ(kvb::AlignDebutCivil(QDate(2024, 5, 15), 1, 1), QDate(2024, 4, 15));
    EXPECT_EQ(kvb::AlignDebutCivil(QDate(2024, 12, 1), 3, 1), QDate(2024, 7, 1));
    EXPECT_EQ(kvb::AlignDebutCivil(QDate(2024, 5, 15), 0, 1), QDate(2024, 5, 15));
    EXPECT_EQ(kvb::AlignDebutCivil(QDate(2024, 5, 15), 1, 0), QDate(2024, 5, 15));
}

} // namespace
