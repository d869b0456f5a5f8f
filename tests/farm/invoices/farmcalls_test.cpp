// The call lines of a farm lease rebuilt from its invoice lines: labels by lease kind and
// periodicity, paid calls keeping their NUM through a new invoicing, adjustments with and without
// a label, advances, and the invoice's deletion.
#include "farm/invoices/farmcalls.h"
#include "farm/invoices/farminvoicerecords.h"
#include "tests/farm/farmdbfixture.h"
#include "tests/support/faultinjection.h"
#include "tests/support/qstringprint.h"
#include "tests/support/queryrows.h"

#include <gtest/gtest.h>

namespace {

using kvbtest::QueryRows;

// Writes invoice lines straight into FACTFERM, has GenAppelsFerm turn them into the lease's calls
// in APPELSFERM, and compares the rows read back. Every test starts from one tenant and one
// quarterly lease, whose kind, periodicity and adjustment labels steer the wording and grouping of
// the calls, so they are set before the generation. A payment is an ECR row that points at a call
// by its NUM; that link decides which calls outlive a second generation or DeleteFactFerm.
class FarmCallsTest : public kvbtest::FarmDbTest {
protected:
    void SetUp() override
    {
        FarmDbTest::SetUp();
        tenant = addAccount("4110", "000001", "MARTIN PAUL");
        lease = addLease("000001");
        setLease(0, 3);
    }
    // Writes all three adjustment labels each time, so a label left out of the call is reset to
    // empty.
    void setLease(int typeBail, int perFact, const QString& libAjustF = {}, const QString& libAjustT = {},
                  const QString& libAjustHD = {})
    {
        db.Execute("UPDATE BAILFERM SET NUMLOC=?, TYPEBAIL=?, PERFACT=?, LIBAJUSTF=?, LIBAJUSTT=?, LIBAJUSTHD=? WHERE NUM=?",
                   {tenant, typeBail, perFact, libAjustF, libAjustT, libAjustHD, lease});
    }
    // The key is the stored form of the period: 202403 here is what the calls to GenAppelsFerm
    // name as 03/2024. The two must agree, or the generation finds no lines.
    void addInvoiceLine(const QString& code, const QString& lib, double mt, const QString& key = "202403")
    {
        db.Execute("INSERT INTO FACTFERM (NUMBAIL, PERIODE, CODE, LIB, MT, ORI) VALUES (?, ?, ?, ?, ?, 1)", {lease, key, code, lib, mt});
    }
    // Payments are passed as negative amounts: -400 pays part of a call of 1000.
    void pay(qint32 call, double mt)
    {
        db.Execute("INSERT INTO ECR (NOECR, DATE, NUMCPT, MT, NUMLF) VALUES (1, #2026-03-20#, ?, ?, ?)", {tenant, mt, call});
    }
    // Searches by label alone, whatever the lease or period, so the label must be unique in the
    // table and given as stored, already cut.
    qint32 callNum(const QString& lib)
    {
        return qint32(number("SELECT NUM FROM APPELSFERM WHERE LIB=?", {lib}));
    }
    // Sorting by ORDRE and then by label makes the expected lists independent of the order in
    // which the calls were written.
    QStringList calls()
    {
        return QueryRows(db, "SELECT CODE, LIB, MT, ORI, ORDRE FROM APPELSFERM WHERE NUMBAIL=? ORDER BY ORDRE, LIB", {lease});
    }
    qint32 tenant = 0;
    qint32 lease = 0;
};

TEST_F(FarmCallsTest, TheRentLabelFollowsTheLeaseKindAndItsPeriodicity)
{
    struct Case {
        int typeBail;
        int perFact;
        QString period;
        QString label;
    };
    // PERFACT 0, 1, 2 and 3 give the yearly, half-yearly, four-month and quarterly wording. A
    // value outside these, such as 5, leaves the periodicity out and keeps the rest of the label.
    const Case cases[] = {
        {0, 3, "03/2024", "FERMAGE TRIMESTRIEL - MARS 2024"},
        {0, 0, "02/2025", "FERMAGE ANNUEL - FÉVRIER 2025"},
        {1, 1, "08/2024", "CHASSE SEMESTRIELLE - AOÛT 2024"},
        {1, 2, "12/2024", "CHASSE (4 MOIS) - DÉCEMBRE 2024"},
        {0, 5, "01/2024", "FERMAGE - JANVIER 2024"},
        // Cut to the call's 40 characters.
        {2, 1, "09/2024", "RENTE VIAGERE SEMESTRIELLE - SEPTEMBRE 2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label.toStdString());
        // The calls of earlier cases can stay: each case has its own period, and the check reads
        // that period's calls only.
        db.Execute("DELETE * FROM FACTFERM");
        setLease(c.typeBail, c.perFact);
        addInvoiceLine("F", "Blé 20 q", 400, kvb::farm::FarmPeriodKey(c.period));
        kvb::farm::GenAppelsFerm(lease, c.period);
        EXPECT_EQ(QueryRows(db, "SELECT CODE, LIB, MT, ORI, ORDRE FROM APPELSFERM WHERE PERIODE=?", {kvb::farm::FarmPeriodKey(c.period)}),
                  QStringList{"F" + c.period + "|" + c.label + "|400|1|1"});
    }
}

TEST_F(FarmCallsTest, EveryKindGivesItsCall)
{
    setLease(0, 3, "", "", "REGUL. HORS DECL.");
    addInvoiceLine("F", "Loyer des terres", 1000);
    // This exact label sets the housing rent apart: it shares code F with the land rent but gets a
    // call of its own.
    addInvoiceLine("F", "LOYER HABITATION", 300);
    addInvoiceLine("DB", "Droit de bail", 25.2);
    addInvoiceLine("TVA", "TVA", 10);
    addInvoiceLine("T", "SAINT-JEAN", 80);
    // Goes into the tax call: 80 + 5 = 85. The two fee lines add up likewise, 12 + 2.4 = 14.4.
    addInvoiceLine("T", "AJUSTEMENT", 5);
    addInvoiceLine("H", "Honoraires locataire", 12);
    addInvoiceLine("H", "TVA sur honoraires", 2.4);
    addInvoiceLine("A", "Acomptes", -500);
    // The call takes its wording from the lease's LIBAJUSTHD, not from the label of this line.
    addInvoiceLine("HD", "Ajustement", 7);
    kvb::farm::GenAppelsFerm(lease, "03/2024");
    EXPECT_EQ(calls(), (QStringList{"F03/2024|FERMAGE TRIMESTRIEL - MARS 2024|1000|1|1",
                                    "F03/2024|LOYER HAB. TRIMESTRIEL - MARS 2024|300|1|1",
                                    "DB03/2024|CRDB - MARS 2024|25,2|1|2",
                                    "TVA03/2024|TVA - MARS 2024|10|1|3",
                                    "T03/2024|TAXES - MARS 2024|85|1|4",
                                    "H03/2024|PART LOC. HON. - MARS 2024|14,4|1|5",
                                    "A03/2024|ACOMPTE RECU - MARS 2024|-500|1|6",
                                    "HD03/2024|REGUL. HORS DECL. - MARS 2024|7|1|7"}))
        << "without labels of their own, the adjustments are merged into the rent and the taxes";
}

TEST_F(FarmCallsTest, LabelledAdjustmentsGiveCallsOfTheirOwn)
{
    // An adjustment is told from the ordinary lines by its label being the one held on the lease,
    // so the same texts are used for the invoice lines below. Such a call carries no month.
    setLease(0, 3, "RAPPEL FERMAGE 2023", "RAPPEL TAXES 2023");
    addInvoiceLine("F", "Loyer des terres", 1000);
    addInvoiceLine("F", "RAPPEL FERMAGE 2023", 50);
    addInvoiceLine("T", "SAINT-JEAN", 80);
    addInvoiceLine("T", "RAPPEL TAXES 2023", 4);
    kvb::farm::GenAppelsFerm(lease, "03/2024");
    EXPECT_EQ(calls(), (QStringList{"F03/2024|FERMAGE TRIMESTRIEL - MARS 2024|1000|1|1", "F03/2024|RAPPEL FERMAGE 2023|50|1|1",
                                    "T03/2024|RAPPEL TAXES 2023|4|1|4", "T03/2024|TAXES - MARS 2024|80|1|4"}));
}

TEST_F(FarmCallsTest, ReinvoicingAfterAPartPaymentKeepsThePaidCall)
{
    addInvoiceLine("F", "Loyer des terres", 1000);
    addInvoiceLine("DB", "Droit de bail", 25);
    kvb::farm::GenAppelsFerm(lease, "03/2024");
    // Both numbers are taken before the second generation, as they are the only trace of which
    // rows were kept and which were rewritten.
    const qint32 rentCall = callNum("FERMAGE TRIMESTRIEL - MARS 2024");
    const qint32 dutyCall = callNum("CRDB - MARS 2024");
    pay(rentCall, -400);

    db.Execute("UPDATE FACTFERM SET MT=1100 WHERE CODE='F'");
    kvb::farm::GenAppelsFerm(lease, "03/2024");
    EXPECT_EQ(callNum("FERMAGE TRIMESTRIEL - MARS 2024"), rentCall) << "its payments still point at it";
    EXPECT_EQ(number("SELECT MT FROM APPELSFERM WHERE NUM=?", {rentCall}), 1100);
    EXPECT_NE(callNum("CRDB - MARS 2024"), dutyCall) << "the unpaid duty call is written again";
    // Rent and duty once each: keeping the paid row must not lead to a second rent call beside it.
    EXPECT_EQ(count("APPELSFERM"), 2);
}

TEST_F(FarmCallsTest, APaidHousingCallIsUpdatedNotAddedAgain)
{
    addInvoiceLine("F", "LOYER HABITATION", 300);
    kvb::farm::GenAppelsFerm(lease, "03/2024");
    const qint32 housing = callNum("LOYER HAB. TRIMESTRIEL - MARS 2024");
    pay(housing, -300);
    // The amount differs from the 300 already paid, which shows that the kept row is brought up to
    // date.
    db.Execute("UPDATE FACTFERM SET MT=320");
    kvb::farm::GenAppelsFerm(lease, "03/2024");
    EXPECT_EQ(calls(), QStringList{"F03/2024|LOYER HAB. TRIMESTRIEL - MARS 2024|320|1|1"});
    EXPECT_EQ(callNum("LOYER HAB. TRIMESTRIEL - MARS 2024"), housing);
}

TEST_F(FarmCallsTest, APaidAdjustmentWithALongLabelIsFoundAgain)
{
    // 45 characters: it fits the invoice line but not the call, which stores the first 40, ending
    // in "202". A search for the paid call with the full text would miss it and add a second one.
    const QString label = "REGULARISATION DU FERMAGE DE L'ANNEE 2023 ARR";
    setLease(0, 3, label);
    addInvoiceLine("F", label, 60);
    kvb::farm::GenAppelsFerm(lease, "03/2024");
    const qint32 adjustment = callNum(label.left(40));
    // Stops here if the cut label was not found, since the payment would otherwise point at no
    // call.
    ASSERT_GT(adjustment, 0);
    pay(adjustment, -60);
    kvb::farm::GenAppelsFerm(lease, "03/2024");
    EXPECT_EQ(calls(), QStringList{"F03/2024|" + label.left(40) + "|60|1|1"}) << "the tenant is not called twice";
}

TEST_F(FarmCallsTest, RentLinesCancellingOutGiveNoRentCall)
{
    addInvoiceLine("F", "Loyer des terres", 1000);
    // Leaves 1000 - 999.995 = 0.005, which must count as nothing; a plain comparison with zero
    // would still give a rent call.
    addInvoiceLine("F", "Acompte facturé le 12/2023", -999.995);
    kvb::farm::GenAppelsFerm(lease, "03/2024");
    EXPECT_TRUE(calls().isEmpty());
}

TEST_F(FarmCallsTest, DeletingTheInvoiceKeepsOnlyThePaidCalls)
{
    addInvoiceLine("F", "Loyer des terres", 1000);
    addInvoiceLine("T", "SAINT-JEAN", 80);
    const qint32 taxLine = lastNum("FACTFERM");
    db.Execute("INSERT INTO DETAILIMPOT (NUMFACT, LIB, PARTLOC, PARTPROP, ORDRE) VALUES (?, 'Commune', 80, 0, 1)", {taxLine});
    kvb::farm::GenAppelsFerm(lease, "03/2024");
    // Entered by hand, hence ORI 2, but in the same period as the invoice and without a payment.
    db.Execute("INSERT INTO APPELSFERM (NUMBAIL, CODE, PERIODE, LIB, MT, ORI, ORDRE) VALUES (?, 'F03/2024', '202403', 'A LA MAIN', 5, 2, 0)",
               {lease});
    pay(callNum("TAXES - MARS 2024"), -80);

    kvb::farm::DeleteFactFerm(lease, "03/2024");
    EXPECT_EQ(count("FACTFERM"), 0);
    EXPECT_EQ(count("DETAILIMPOT"), 0);
    // The paid call passes from ORI 1 to ORI 2: with its invoice gone, it stands like a call
    // entered by hand.
    EXPECT_EQ(calls(), QStringList{"T03/2024|TAXES - MARS 2024|80|2|4"}) << "the hand-entered call has no payment";

    kvb::farm::DeleteFactFerm(lease, "03/2024");
    EXPECT_EQ(calls(), QStringList{"T03/2024|TAXES - MARS 2024|80|2|4"}) << "deleting an empty invoice changes nothing more";
}

TEST_F(FarmCallsTest, AFailedDeletionLeavesTheInvoiceAndItsCalls)
{
    addInvoiceLine("F", "Loyer des terres", 1000);
    addInvoiceLine("DB", "Droit de bail", 25);
    kvb::farm::GenAppelsFerm(lease, "03/2024");
    // Lines and calls go together: whichever table is emptied first, a failure on the other must
    // bring its rows back.
    kvbtest::ExpectWholeAtEachFault(db,
                                    {"BEFORE DELETE ON FACTFERM", "BEFORE DELETE ON APPELSFERM"},
                                    {"FACTFERM", "APPELSFERM"}, [&] { kvb::farm::DeleteFactFerm(lease, "03/2024"); });
}

} // namespace
