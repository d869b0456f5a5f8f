// The update of all leases on the year's accounting date (15/06/2026, entry not allowed so that it
// is the working date): the rent line added to a current call that lacks it, except in the month
// of the next indexation or after the lease's end; the dates, the letter mark and the totals of a
// current call; a call current for longer than the lead days left as it was.
#include "core/amounts/amounts.h"
#include "core/records/year/yearflags.h"
#include "rents/notices/leaseupdate.h"
#include "tests/rents/rentleasefixture.h"
#include "tests/support/qstringprint.h"

#include <gtest/gtest.h>

namespace {

class LeaseUpdateTest : public kvbtest::RentLeaseTest {
protected:
    void SetUp() override
    {
        RentLeaseTest::SetUp();
        kvb::SetEntryAllowed(false);
    }
    void TearDown() override
    {
        kvb::SetEntryAllowed(true);
        RentLeaseTest::TearDown();
    }
    void leadDays(int days)
    {
        kvb::RentSettings s = settings();
        s.leadDays = days;
        kvb::SetRentParams(s);
    }
    qint32 monthly(const char* dtIndex, const char* fin = "")
    {
        const qint32 lease = addLease({.entree = "01/01/2024", .fin = fin, .loyer = 500, .dtIndex = dtIndex}, {lotA1});
        db.Execute("UPDATE BAIL SET DTLETTRE=?, TOTECH=999 WHERE NUM=?", {QDate(2026, 5, 20), lease});
        return lease;
    }
    int rentLines(qint32 lease, const QString& code)
    {
        return count("SELECT NUM FROM APPELS WHERE NUMBAIL=? AND CODE=?", {lease, code});
    }
};

TEST_F(LeaseUpdateTest, ACurrentCallGetsItsMissingRentLineAndItsTotals)
{
    leadDays(20); // the July call is current from 11/06
    const qint32 plain = monthly("01/09/2025");
    const qint32 indexMonth = monthly("01/07/2025");
    const qint32 ended = monthly("01/09/2025", "30/06/2026");
    kvb::MajBauxAll({});
    EXPECT_EQ(rentLines(plain, "L07"), 1);
    EXPECT_EQ(rentLines(indexMonth, "L07"), 0) << "the month of its next indexation";
    EXPECT_EQ(rentLines(ended, "L07"), 0) << "ended before that month";
    EXPECT_EQ(leaseField(plain, "DTAPPEL"), "01/07/2026");
    EXPECT_EQ(leaseField(plain, "DTNEXTAPPEL"), "01/08/2026");
    EXPECT_EQ(leaseField(plain, "DTNEXTINDEX"), "01/09/2026");
    EXPECT_EQ(leaseField(plain, "DTLETTRE"), "<null>") << "its letter is still to be made";
    EXPECT_DOUBLE_EQ(kvb::ParseMt(leaseField(plain, "TOTECH")), 500);
    EXPECT_DOUBLE_EQ(kvb::ParseMt(leaseField(indexMonth, "TOTECH")), 0);
    kvb::MajBauxAll({});
    EXPECT_EQ(rentLines(plain, "L07"), 1) << "never a second set of lines";
}

// A lease of charges alone still has its rent line, at 0: the next update finds the call whole.
TEST_F(LeaseUpdateTest, ACallWithoutRentIsNotAddedTwice)
{
    leadDays(20);
    const qint32 lease = addLease({.entree = "01/01/2024", .loyer = 0, .ch = 40, .dtIndex = "01/09/2025"}, {lotA1});
    kvb::MajBauxAll({});
    kvb::MajBauxAll({});
    EXPECT_EQ(rentLines(lease, "L07"), 1);
    EXPECT_EQ(rentLines(lease, "C07"), 1);
}

// A lease without collection or reminders gets no rent line: its call is known by the lines it
// does get, its tax on the rent or, untaxed, the deposit top-up of an indexation in the period.
TEST_F(LeaseUpdateTest, ACallOfALeaseWithoutCollectionIsNotAddedTwice)
{
    leadDays(20);
    const struct {
        const char* name;
        kvbtest::LeaseFixtureRow row;
        const char* code;
    } cases[] = {
        {"taxed", {.entree = "01/01/2024", .loyer = 500, .typeDb = 2, .db = 5, .nini = 1, .dtIndex = "01/09/2025"}, "T07"},
        {"deposit top-up",
         {.entree = "01/01/2024", .loyer = 500, .loyerAnt = 400, .taxTout = 1, .nini = 1, .caution = "1000,00", .dtIndex = "01/07/2026",
          .nonIndexableDg = 0},
         "DG"},
    };
    for (const auto& c : cases) {
        const qint32 lease = addLease(c.row, {lotA1});
        kvb::MajBauxAll({});
        kvb::MajBauxAll({});
        EXPECT_EQ(rentLines(lease, c.code), 1) << c.name;
        EXPECT_EQ(count("SELECT NUM FROM APPELS WHERE NUMBAIL=?", {lease}), 1) << c.name;
        db.Execute("DELETE FROM APPELS");
        db.Execute("DELETE FROM BAIL_LOT");
        db.Execute("DELETE FROM BAIL");
    }
}

TEST_F(LeaseUpdateTest, ACallCurrentForLongerThanTheLeadDaysIsLeftAsItWas)
{
    leadDays(0); // the June call, current since 01/06
    const qint32 lease = monthly("01/09/2025");
    kvb::MajBauxAll({});
    EXPECT_EQ(leaseField(lease, "DTAPPEL"), "01/06/2026");
    EXPECT_EQ(leaseField(lease, "DTLETTRE"), "20/05/2026");
    EXPECT_DOUBLE_EQ(kvb::ParseMt(leaseField(lease, "TOTECH")), 999);
    EXPECT_EQ(rentLines(lease, "L06"), 1) << "its missing line is added all the same";
}

} // namespace
