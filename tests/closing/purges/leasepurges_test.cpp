// The rent and farm-lease data the annual closing purges, what still counts as due on a farm lease,
// the vacancy of a lot, and the property-management edition's closing entry.
#include "closing/annual/propertymanagemententry.h"
#include "closing/purges/leasepurges.h"
#include "core/files/progress/scopedprogress.h"
#include "core/settings/globalsettings.h"
#include "core/workstation/posts/workstation.h"
#include "rents/data/lotvacancy.h"
#include "rents/engine/callpayments.h"
#include "tests/entry/postingdbfixture.h"

namespace {

class LeasePurgesTest : public kvbtest::PostingDbTest {
protected:
    // The steps write on the closing's progress window, which no test installs here.
    kvb::ScopedProgress progress{QString()};
    void SetUp() override
    {
        PostingDbTest::SetUp();
        farmTenant = addAccount("4113", "000070", "FERMIER");
        db.Execute("INSERT INTO BAILFERM (NOBAIL, NUMLOC, MOISFACT, TERMINE) VALUES ('F0001', ?, '11/05/', 0)", {farmTenant});
        farmLease = last("BAILFERM");
    }

    void TearDown() override
    {
        kvb::Settings().RentEdition = false;
        kvb::Workstation().RentProgFolder.clear();
        PostingDbTest::TearDown();
    }

    qint32 last(const char* table) { return qint32(value(QStringLiteral("SELECT MAX(NUM) FROM ") + table).number()); }

    qint32 farmCall(const char* period, double mt)
    {
        db.Execute("INSERT INTO APPELSFERM (NUMBAIL, PERIODE, MT) VALUES (?, ?, ?)", {farmLease, QString::fromLatin1(period), mt});
        db.Execute("INSERT INTO FACTFERM (NUMBAIL, PERIODE) VALUES (?, ?)", {farmLease, QString::fromLatin1(period)});
        return last("APPELSFERM");
    }

    // A payment credits the tenant: a positive amount.
    void pay(qint32 tenant, qint32 call, double mt, int dev = 0, int avance = 0, const char* piece = "R0000001")
    {
        db.Execute("INSERT INTO ECR (NOECR, AVANCE, NUMCPT, NUMJRL, [DATE], PIECE, LIBELLE, MT, NUMLF, DEV, CENTRALISE) "
                   "VALUES (3, ?, ?, 12, ?, ?, 'REGLEMENT', ?, ?, ?, FALSE)",
                   {avance, tenant, QDate(2026, 1, 10), QString::fromLatin1(piece), mt, call, dev});
    }

    qint32 farmTenant = 0, farmLease = 0;
};

TEST_F(LeasePurgesTest, AFarmLeaseIsOpenWhileACallOfItsCycleIsUnpaidOrTheCycleRunsOn)
{
    kvb::WritePref(kvb::Pref::DateComptable, "31/12/2025");
    EXPECT_FALSE(kvb::HasSoldeAppelsFerm(farmLease, QString())) << "no call at all";
    const qint32 november = farmCall("202411", 400);
    const qint32 may = farmCall("202505", 400);
    pay(farmTenant, november, 400);
    EXPECT_TRUE(kvb::HasSoldeAppelsFerm(farmLease, "05/2025")) << "May unpaid, in the cycle of 11/2024";
    EXPECT_TRUE(kvb::HasSoldeAppelsFerm(farmLease, QString()));
    pay(farmTenant, may, 300, 0, 9);
    EXPECT_TRUE(kvb::HasSoldeAppelsFerm(farmLease, "05/2025")) << "an advance entry is not paid";
    pay(farmTenant, may, 400.0 / kvb::Settings().CounterValueRate, 1);
    EXPECT_FALSE(kvb::HasSoldeAppelsFerm(farmLease, "05/2025")) << "paid in old currency";
    EXPECT_FALSE(kvb::HasSoldeAppelsFerm(farmLease, QString()));
    kvb::WritePref(kvb::Pref::DateComptable, "30/04/2025");
    EXPECT_TRUE(kvb::HasSoldeAppelsFerm(farmLease, "11/2024")) << "its cycle ends after the accounting month";
}

TEST_F(LeasePurgesTest, PaidFarmPeriodsGoUnlessAPaymentAwaitsCashing)
{
    kvb::WritePref(kvb::Pref::DateComptable, "31/12/2025");
    pay(farmTenant, farmCall("202411", 400), 400);
    pay(farmTenant, farmCall("202505", 400), 400, 0, 0, "R0000002");
    db.Execute("INSERT INTO RECUDELAI (NUMLOC, PIECE, NOECR) VALUES (?, 'R0000002', 3)", {farmTenant});
    farmCall("202511", 400);
    kvb::PurgeSettledFarmCalls(progress);
    EXPECT_EQ(count("SELECT NUM FROM APPELSFERM WHERE PERIODE='202411'", {}), 0);
    EXPECT_EQ(count("SELECT NUM FROM FACTFERM WHERE PERIODE='202411'", {}), 0);
    EXPECT_EQ(count("SELECT NUM FROM APPELSFERM WHERE PERIODE='202505'", {}), 1) << "awaiting cashing";
    EXPECT_EQ(count("SELECT NUM FROM APPELSFERM WHERE PERIODE='202511'", {}), 1) << "unpaid";
}

TEST_F(LeasePurgesTest, RentLeasesEndedLongEnoughAndPaidUpGoWithTheirCallsAndReceipts)
{
    const qint32 tenant = addAccount("4111", "000080", "LOCATAIRE");
    kvb::WritePref(kvb::Pref(336), "24");
    struct Lease {
        const char* number;
        QDate end;
        double due, paid;
        bool stays;
    } leases[] = {
        {"00001", QDate(2003, 12, 31), 500, 500, false},
        {"00002", QDate(2003, 12, 31), 500, 450, true},
        {"00003", QDate(2004, 1, 1), 0, 0, true},
    };
    for (const Lease& lease : leases) {
        db.Execute("INSERT INTO BAIL (NOBAIL, NUMLOC, DTFIN) VALUES (?, ?, ?)", {QString::fromLatin1(lease.number), tenant, lease.end});
        const qint32 num = last("BAIL");
        if (lease.due != 0) {
            db.Execute("INSERT INTO APPELS (NUMBAIL, MT, ORDRE) VALUES (?, ?, 1)", {num, lease.due});
            pay(tenant, last("APPELS"), lease.paid);
        }
        db.Execute("INSERT INTO QUITTANCES (NUMBAIL) VALUES (?)", {num});
    }
    kvb::PurgeFinishedRentLeases(progress, QDate(2006, 1, 1));
    for (const Lease& lease : leases)
        EXPECT_EQ(count("SELECT NUM FROM BAIL WHERE NOBAIL=?", {QString::fromLatin1(lease.number)}), lease.stays ? 1 : 0)
            << lease.number;
    EXPECT_EQ(count("SELECT NUM FROM QUITTANCES", {}), 2);
}

TEST_F(LeasePurgesTest, ALotIsVacantWithoutLeaseOrOnceItsLatestLeaseHasEnded)
{
    const qint32 tenant = addAccount("4111", "000080", "LOCATAIRE");
    db.Execute("INSERT INTO LOT (NOLOT) VALUES ('00012')");
    const qint32 lot = last("LOT");
    QString text;
    EXPECT_TRUE(kvb::IsLotVacant(lot, text));
    EXPECT_EQ(text, "VACANT");
    const auto lease = [&](const char* number, const QDate& entry, const QVariant& end) {
        db.Execute("INSERT INTO BAIL (NOBAIL, NUMLOC, DTENTREE, DTFIN) VALUES (?, ?, ?, ?)",
                   {QString::fromLatin1(number), tenant, entry,
                    end.isValid() ? platform::Variant(end.toDate()) : platform::Variant::Null()});
        db.Execute("INSERT INTO BAIL_LOT (NUMBAIL, NUMLOT) VALUES (?, ?)", {last("BAIL"), lot});
    };
    lease("00001", QDate(2010, 1, 1), QDate(2012, 6, 30));
    EXPECT_TRUE(kvb::IsLotVacant(lot, text));
    EXPECT_EQ(text, "VACANT - 00001 - LOCATAIRE");
    lease("00002", QDate(2013, 1, 1), QDate(2099, 12, 30));
    EXPECT_FALSE(kvb::IsLotVacant(lot, text));
    EXPECT_EQ(text, "VACANT LE 31/12/2099 - 00002 - LOCATAIRE");
    lease("00003", QDate(2014, 1, 1), QVariant());
    EXPECT_FALSE(kvb::IsLotVacant(lot, text));
    EXPECT_EQ(text, "00003 - LOCATAIRE");
}

TEST_F(LeasePurgesTest, ThePropertyManagementEntrySettlesTheGeneralAccountsAgainstTheTransitAccount)
{
    kvb::ApurementGerance(progress);
    EXPECT_EQ(count("SELECT NUM FROM ECR WHERE LIBELLE='CLOTURE/REOUVERTURE D''EXERCICE'", {}), 0) << "not that edition";
    kvb::Settings().RentEdition = true;
    kvb::Workstation().RentProgFolder = "G:\\Export\\";
    db.Execute("UPDATE CPT SET CREDIT=300, DEBIT=0 WHERE NUM=?", {fees});
    db.Execute("UPDATE CPT SET CREDIT=0, DEBIT=1000 WHERE NUM=?", {bank});
    db.Execute("INSERT INTO CHEQUE (JL, MT) VALUES ('12', 200)");
    kvb::ApurementGerance(progress);
    const QString entry = QStringLiteral(" FROM ECR WHERE LIBELLE='CLOTURE/REOUVERTURE D''EXERCICE'");
    EXPECT_EQ(value("SELECT MT" + entry + " AND NUMCPT=?", {fees}).number(), -300);
    EXPECT_EQ(value("SELECT MT" + entry + " AND NUMCPT=? AND NUMJRL=12", {transit}).number(), -800)
        << "the journal's balance with its cheques, on the funds-transfer account";
    EXPECT_EQ(value("SELECT CREDIT - DEBIT FROM CPT WHERE NUM=?", {fees}).number(), 0);
    EXPECT_EQ(value("SELECT MT" + entry + " AND NUMCPT=? AND NUMJRL=0", {transit}).number(), 800) << "the funds transfer settled";
    EXPECT_EQ(value("SELECT MT" + entry + " AND NUMCPT IN (SELECT NUM FROM CPT WHERE NCPT='47199999' AND LIB='CLOTURE D''EXERCICE')").number(),
              -500)
        << "the opposite of the general accounts' lines and the funds transfer's";
}

} // namespace
