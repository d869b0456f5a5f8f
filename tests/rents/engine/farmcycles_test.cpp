// Whether a farm lease still has something open in one invoicing cycle: the periods of the cycle
// around the period asked (months listed before it in a later calendar month belong to the year
// before, those after it in an earlier month to the year after), and the cycle still running.
#include "core/records/prefs/prefs.h"
#include "rents/engine/callpayments.h"
#include "tests/rents/rentsdbfixture.h"

#include <gtest/gtest.h>

namespace {

class FarmCyclesTest : public kvbtest::RentsDbTest {
protected:
    qint32 farmLease(const char* moisFact)
    {
        const qint32 tenant = addAccount("4113", "000001", "FERMIER");
        db.Execute("INSERT INTO BAILFERM (NOBAIL, NUMLOC, MOISFACT, TERMINE) VALUES ('F0001', ?, ?, 0)", {tenant, QString::fromLatin1(moisFact)});
        return lastNum("BAILFERM");
    }
};

TEST_F(FarmCyclesTest, TheCycleAroundThePeriod)
{
    const struct {
        const char* moisFact;
        const char* period;
        const char* unpaidPeriod; // the only call, unpaid
        const char* accounting;
        bool open;
    } cases[] = {
        {"11/05/", "05/2024", "202311", "31/12/2024", true},   // November of the year before
        {"11/05/", "05/2024", "202411", "31/12/2024", false},  // the next cycle's November
        {"11/05/", "11/2023", "202405", "31/12/2024", true},   // May of the year after
        {"11/05/", "11/2023", "202305", "31/12/2024", false},
        {"03/06/09/12/", "09/2024", "202412", "31/12/2024", true},
        {"03/06/09/12/", "09/2024", "202312", "31/12/2024", false},
        {"03/06/09/12/", "09/2024", "202312", "30/11/2024", true}, // December 2024 is after the accounting month
        {"06/", "06/2024", "202406", "31/12/2024", true},
        {"06/", "06/2024", "202306", "31/12/2024", false},
        // A month no longer listed stands before the whole list: the earlier listed months are of the year after.
        {"11/05/", "12/2024", "202411", "31/12/2025", false},
        {"11/05/", "12/2024", "202511", "31/12/2025", true},
    };
    for (const auto& c : cases) {
        db.Execute("DELETE FROM BAILFERM");
        db.Execute("DELETE FROM APPELSFERM");
        db.Execute("DELETE FROM CPT WHERE CLASSE='4113'");
        kvb::WritePref(kvb::Pref::DateComptable, QString::fromLatin1(c.accounting));
        const qint32 lease = farmLease(c.moisFact);
        db.Execute("INSERT INTO APPELSFERM (NUMBAIL, PERIODE, MT) VALUES (?, ?, 500)", {lease, QString::fromLatin1(c.unpaidPeriod)});
        EXPECT_EQ(kvb::HasSoldeAppelsFerm(lease, QString::fromLatin1(c.period)), c.open)
            << c.moisFact << " " << c.period << " unpaid " << c.unpaidPeriod << " on " << c.accounting;
    }
}

} // namespace
