// The owners to remit: the periodicity of their remittances, the owners left out (no new line,
// never remitted, only held-back money), the fixed provision, and the rents still to receive on
// their own and their undivided owners' leases.
#include "core/records/prefs/prefs.h"
#include "rents/remittance/ownerstoremit.h"
#include "tests/rents/rentsdbfixture.h"

#include <gtest/gtest.h>

namespace {

TEST(RemittanceMonthDue, PeriodicityTable)
{
    const struct {
        int periodicity;
        int first;
        QList<int> due;
    } cases[] = {
        {0, 7, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
        {2, 2, {2, 5, 8, 11}},
        {2, 14, {2, 5, 8, 11}},
        {1, 0, {1, 3, 5, 7, 9, 11}},
        {3, 9, {3, 9}},
        {4, 3, {3}},
        {5, 1, {}},
    };
    for (const auto& c : cases) {
        for (int month = 1; month <= 12; ++month)
            EXPECT_EQ(kvb::RemittanceMonthDue(c.periodicity, c.first, month), c.due.contains(month))
                << c.periodicity << "/" << c.first << " in " << month;
    }
}

class OwnersToRemitTest : public kvbtest::RentsDbTest {
protected:
    qint32 ownerWith(const char* ncpt, const char* lib, double credit, const QString& settings = QString())
    {
        const qint32 num = addAccount("4112", ncpt, lib);
        db.Execute("UPDATE CPT SET CREDIT=?, DEBIT=0, NUMECRVERSE=0, PROP_PER=0, PROP_MODE=1 WHERE NUM=?", {credit, num});
        if (!settings.isEmpty())
            db.Execute("UPDATE CPT SET " + settings + " WHERE NUM=?", {num});
        return num;
    }

    void line(qint32 account, double mt, const QString& code = "L01", qint32 lot = 0)
    {
        db.Execute("INSERT INTO ECR (NOECR, DATE, AVANCE, NUMCPT, MT, NUMLF, CODELF, DEV) VALUES (3, ?, 0, ?, ?, ?, ?, 0)",
                   {QDate(2026, 6, 1), account, mt, lot, code});
    }

    // A lease of the owner's new lot, its tenant, and its called items.
    qint32 lease(qint32 account, const QList<double>& items, const QDate& callDate = QDate(2026, 6, 1), const QString& codeMonth = "06")
    {
        const qint32 building = addBuilding("009", "RUE");
        db.Execute("INSERT INTO LOT (NOLOT, NUMPROP, NUMIMM) VALUES ('X', ?, ?)", {account, building});
        const qint32 lot = lastNum("LOT");
        const qint32 tenant = addAccount("4111", QString::number(500 + lot), "LOCATAIRE");
        db.Execute("INSERT INTO BAIL (NUMLOC, NUMPROP, DTAPPEL) VALUES (?, ?, ?)", {tenant, account, callDate});
        const qint32 num = lastNum("BAIL");
        db.Execute("INSERT INTO BAIL_LOT (NUMBAIL, NUMLOT) VALUES (?, ?)", {num, lot});
        for (double mt : items)
            db.Execute("INSERT INTO APPELS (NUMBAIL, CODE, MT) VALUES (?, ?, ?)", {num, "L" + codeMonth, mt});
        tenants[num] = tenant;
        return num;
    }

    void pay(qint32 leaseNum, int item, double mt)
    {
        platform::db::Recordset rs = db.OpenRecordset("SELECT NUM FROM APPELS WHERE NUMBAIL=? ORDER BY NUM", 0, {leaseNum});
        for (int i = 0; i < item; ++i)
            rs.MoveNext();
        const qint32 itemNum = qint32(rs.Value(0).number());
        rs.Close();
        db.Execute("INSERT INTO ECR (NOECR, DATE, AVANCE, NUMCPT, MT, NUMLF, DEV) VALUES (4, ?, 0, ?, ?, ?, 0)",
                   {QDate(2026, 6, 2), tenants[leaseNum], mt, itemNum});
    }

    QList<kvb::OwnerToRemit> list(bool all)
    {
        QList<kvb::OwnerToRemit> rows;
        kvb::ListOwnersToRemit(1, all, rows);
        return rows;
    }

    static const kvb::OwnerToRemit* find(const QList<kvb::OwnerToRemit>& rows, qint32 num)
    {
        for (const kvb::OwnerToRemit& row : rows)
            if (row.num == num)
                return &row;
        return nullptr;
    }

    QHash<qint32, qint32> tenants;
};

TEST_F(OwnersToRemitTest, WhoIsListed)
{
    const qint32 plain = ownerWith("000011", "A PLAIN", 1000);
    line(plain, 1000);
    line(plain, -100, "HON");
    const qint32 noLine = ownerWith("000012", "B NO LINE", 500);
    const qint32 never = ownerWith("000013", "C NEVER", 800, "PROP_PER=5");
    line(never, 800);
    const qint32 heldOnly = ownerWith("000014", "D HELD", 300);
    line(heldOnly, 300, "RSV");
    const qint32 fixed = ownerWith("000015", "E FIXED", 1000, "PROP_FIXE=400");
    line(fixed, 1000);
    const qint32 quarterly = ownerWith("000016", "F QUARTERLY", 200, "PROP_PER=2, PROP_MOIS=14");
    line(quarterly, 200);
    const qint32 bimonthly = ownerWith("000017", "G EVEN MONTHS", 250, "PROP_PER=1, PROP_MOIS=2, PROP_MODE=3");
    line(bimonthly, 250);

    const QList<kvb::OwnerToRemit> due = list(false);
    ASSERT_EQ(due.size(), 3);
    EXPECT_EQ(due.at(0).num, plain);
    EXPECT_EQ(due.at(0).label, "000011 A PLAIN");
    EXPECT_DOUBLE_EQ(due.at(0).credit, 1000);
    EXPECT_DOUBLE_EQ(due.at(0).debit, 100);
    EXPECT_DOUBLE_EQ(due.at(0).report, 100) << "the balance before the listed lines";
    EXPECT_DOUBLE_EQ(due.at(0).toRemit, 900);
    EXPECT_DOUBLE_EQ(due.at(0).balance, 100);
    EXPECT_EQ(kvb::RemittanceModeShortText(due.at(0).mode), "CHEQUE");
    const kvb::OwnerToRemit* provision = find(due, fixed);
    ASSERT_NE(provision, nullptr);
    EXPECT_DOUBLE_EQ(provision->toRemit, 400);
    EXPECT_DOUBLE_EQ(provision->balance, 600);
    ASSERT_NE(find(due, bimonthly), nullptr) << "June is an even month";
    EXPECT_EQ(kvb::RemittanceModeShortText(find(due, bimonthly)->mode), "VIR. CLI");
    for (const qint32 left : {noLine, never, heldOnly, quarterly})
        EXPECT_EQ(find(due, left), nullptr) << left;

    const QList<kvb::OwnerToRemit> all = list(true);
    EXPECT_EQ(all.size(), 4);
    EXPECT_NE(find(all, quarterly), nullptr) << "\"Tous...\" ignores the periodicity";
    EXPECT_EQ(find(all, never), nullptr) << "never, even with \"Tous...\"";

    kvb::WritePref(kvb::Pref::DateComptable, "15/05/2026");
    EXPECT_NE(find(list(false), quarterly), nullptr) << "month 14 behaves as 2: 2, 5, 8, 11";
}

// The account window stores "Montant fixe (provision)" as typed: blank, or with a decimal comma.
TEST_F(OwnersToRemitTest, FixedProvisionAsTheAccountWindowStoresIt)
{
    const qint32 blank = ownerWith("000031", "A BLANK", 1000, "PROP_FIXE=''");
    line(blank, 1000);
    const qint32 comma = ownerWith("000032", "B COMMA", 1000, "PROP_FIXE='400,50'");
    line(comma, 1000);

    const QList<kvb::OwnerToRemit> rows = list(false);
    ASSERT_EQ(rows.size(), 2);
    EXPECT_DOUBLE_EQ(find(rows, blank)->toRemit, 1000) << "a blank provision keeps the whole credit";
    EXPECT_DOUBLE_EQ(find(rows, comma)->toRemit, 400.5);
    EXPECT_DOUBLE_EQ(find(rows, comma)->balance, 599.5);
}

TEST_F(OwnersToRemitTest, RentsToReceiveWithSharesAndFutureCalls)
{
    const qint32 owner = ownerWith("000021", "A OWNER", 100);
    line(owner, 100);
    const qint32 own = lease(owner, {500, 300});
    pay(own, 0, 200);
    const qint32 undivided = ownerWith("000022", "B INDIVISION", 0);
    lease(undivided, {1000});
    db.Execute("INSERT INTO INDIV (NUMPROP, NUMCPT, PART) VALUES (?, ?, '1/2')", {undivided, owner});
    const qint32 future = lease(owner, {700}, QDate(2031, 3, 1), "03");
    EXPECT_DOUBLE_EQ(kvb::GetImpaye(false, future, tenants[future]), 0) << "the month of a call still to come";
    const qint32 overpaid = lease(undivided, {100});
    pay(overpaid, 0, 150);

    const QList<kvb::OwnerToRemit> rows = list(true);
    ASSERT_EQ(rows.size(), 1);
    EXPECT_DOUBLE_EQ(rows.at(0).toReceive, 600 + 500) << "own unpaid 600, half of 1000, an overpaid lease adds nothing";
}

} // namespace
