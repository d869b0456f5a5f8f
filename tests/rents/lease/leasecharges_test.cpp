// The charges of a lease in both modes, their regularisation and the refund of an excess.
#include "rents/lease/chargesrefund.h"
#include "rents/lease/leasecharges.h"

#include "core/records/prefs/prefs.h"
#include "core/settings/globalsettings.h"
#include "core/settings/programini.h"
#include "core/workstation/posts/lockfile.h"
#include "platform/db/statements/transaction.h"
#include "tests/rents/rentleasefixture.h"
#include "tests/support/faultinjection.h"
#include "tests/support/queryrows.h"

namespace kvbtest {
namespace {

class LeaseChargesTest : public RentLeaseTest {
protected:
    void SetUp() override
    {
        RentLeaseTest::SetUp();
        lease = addLease({.ch = 50}, {lotA1});
    }

    qint32 addCode(const QString& code, const QString& lib, int nature)
    {
        db.Execute("INSERT INTO CODECH (CODE, LIB, NATURE) VALUES (?, ?, ?)", {code, lib, nature});
        return lastNum("CODECH");
    }

    void addOwnerEntry(qint32 lot, const QString& code, double mt, const QDate& date = QDate(2026, 3, 1))
    {
        db.Execute("INSERT INTO ECR (NOECR, DATE, AVANCE, NUMCPT, MT, NUMLF, CODELF, DEV) VALUES (1, ?, 0, ?, ?, ?, ?, 0)",
                   {date, owner, mt, lot, code});
    }

    static kvb::LeaseChargeLine freeLine(const char* lib, const char* debit, const char* credit)
    {
        kvb::LeaseChargeLine line;
        line.cells[1] = QString::fromUtf8(lib);
        line.cells[2] = QString::fromLatin1(debit);
        line.cells[3] = QString::fromLatin1(credit);
        return line;
    }

    qint32 lease = 0;
};

TEST_F(LeaseChargesTest, PerCodeLinesTakeTheYearsAmountsFractionsAndCorrections)
{
    const qint32 otherLot = addLot(buildingA, "00002", 0, platform::Variant::Null());
    const qint32 water = addCode("CP.EAU", "Eau", 0);
    const qint32 repairs = addCode("CP.REP", "Réparations", 1);
    addOwnerEntry(lotA1, "CP.EAU", -300);
    addOwnerEntry(otherLot, "CP.EAU", -600);
    addOwnerEntry(otherLot, "CP.EAU", -5000, QDate(2026, 1, 1));
    addOwnerEntry(lotA1, "CP.REP", -120);
    addOwnerEntry(otherLot, "CP.REP", -999);
    db.Execute("INSERT INTO LOT_FRAC (NUMLOT, NUMCODE, FRAC) VALUES (?, ?, '1/3')", {lotA1, water});
    db.Execute("INSERT INTO LOT_FRAC (NUMLOT, NUMCODE, FRAC) VALUES (?, ?, '1')", {lotA1, repairs});
    db.Execute("INSERT INTO CH_BAIL (NUMBAIL, NUMCODE, MNTCORRIGE) VALUES (?, ?, 100)", {lease, repairs});
    const QList<kvb::LeaseChargeLine> lines = kvb::LoadPerCodeCharges(lease, lotA1, 2026, 0.5);
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0].cells[3], QStringLiteral("V"));
    EXPECT_EQ(lines[0].cells[4], QStringLiteral("900,00"));
    EXPECT_EQ(lines[0].cells[6], QStringLiteral("300,00"));
    EXPECT_EQ(lines[0].cells[7], QStringLiteral("300,00"));
    EXPECT_EQ(lines[0].cells[8], QStringLiteral("150,00"));
    EXPECT_FALSE(kvb::ChargeLineCorrected(lines[0]));
    EXPECT_EQ(lines[1].cells[3], QStringLiteral("R"));
    EXPECT_EQ(lines[1].cells[4], QStringLiteral("120,00"));
    EXPECT_EQ(lines[1].cells[7], QStringLiteral("100,00"));
    EXPECT_TRUE(kvb::ChargeLineCorrected(lines[1]));
    kvb::LeaseChargeLine edited = lines[1];
    kvb::StoreChargeCell(kvb::ChargesMode::PerCode, edited, 7, QStringLiteral("*"), 0.5);
    EXPECT_EQ(edited.cells[7], QStringLiteral("120,00"));
    EXPECT_FALSE(kvb::ChargeLineCorrected(edited));
    kvb::StoreChargeCell(kvb::ChargesMode::PerCode, edited, 7, QStringLiteral("80"), 0.5);
    kvb::StoreChargeCell(kvb::ChargesMode::PerCode, edited, 5, QStringLiteral("1/2"), 0.5);
    EXPECT_EQ(edited.cells[6], QStringLiteral("60,00"));
    EXPECT_EQ(edited.cells[7], QStringLiteral("80,00"));
    const kvb::ChargesTotals totals = kvb::ChargesTotalsOf(kvb::ChargesMode::PerCode, lines, 100, 0);
    EXPECT_DOUBLE_EQ(totals.tenantTotal, 200);
    EXPECT_DOUBLE_EQ(totals.regul, 100);
    platform::db::RunInTransaction([&] { kvb::StoreCharges(kvb::ChargesMode::PerCode, lease, lotA1, lines); });
    EXPECT_EQ(QueryRows(db, "SELECT NUMCODE, MNTLOT, MNTCORRIGE, MNTLOC FROM CH_BAIL WHERE NUMBAIL=? ORDER BY NUMCODE", {lease}),
              (QStringList{QStringLiteral("%1|300|300|150").arg(water), QStringLiteral("%1|120|100|50").arg(repairs)}));
    EXPECT_EQ(QueryRows(db, "SELECT FRAC FROM LOT_FRAC WHERE NUMLOT=? ORDER BY NUMCODE", {lotA1}),
              (QStringList{QStringLiteral("1/3"), QStringLiteral("1")}));
}

TEST_F(LeaseChargesTest, ProrataCountsFromTheEntryOrTheFirstOfJanuary)
{
    EXPECT_EQ(kvb::ProrataCharges(QStringLiteral("01/03/2026"), QStringLiteral("01/01/2027"), 2026).caption,
              QStringLiteral("305 / 365"));
    EXPECT_EQ(kvb::ProrataCharges(QStringLiteral("01/03/2020"), QStringLiteral("01/07/2026"), 2026).caption,
              QStringLiteral("180 / 365"));
    EXPECT_DOUBLE_EQ(kvb::ProrataCharges(QString(), QStringLiteral("01/07/2026"), 2026).factor, 1);
}

TEST_F(LeaseChargesTest, ProvisionsCollectedWithAndWithoutPeriod)
{
    db.Execute("INSERT INTO QUITTANCES (NUMBAIL, CODE, LIB, MT) VALUES (?, 'C02', 'CHARGES 2026', 50)", {lease});
    db.Execute("INSERT INTO QUITTANCES (NUMBAIL, CODE, LIB, MT) VALUES (?, 'C11', 'CHARGES 2025', 40)", {lease});
    db.Execute("INSERT INTO QUITTANCES (NUMBAIL, CODE, LIB, MT) VALUES (?, 'OM', 'ORDURES MENAGERES 2026', 30)", {lease});
    db.Execute("INSERT INTO APPELS (NUMBAIL, CODE, LIB, MT) VALUES (?, 'C06', 'CHARGES 2026', 50)", {lease});
    const qint32 call = lastNum("APPELS");
    db.Execute("INSERT INTO ECR (NOECR, DATE, AVANCE, NUMCPT, MT, NUMLF, DEV) VALUES (1, ?, 0, ?, 50, ?, 0)",
               {QDate(2026, 6, 2), tenant, call});
    const kvb::ChargesCollected year = kvb::ProvisionsCollected(lease, tenant, 50, QString(), QString(), 2026);
    EXPECT_DOUBLE_EQ(year.charges, 100);
    EXPECT_DOUBLE_EQ(year.householdWaste, 30);
    const kvb::ChargesCollected period =
        kvb::ProvisionsCollected(lease, tenant, 50, QStringLiteral("01/11/2025"), QStringLiteral("31/03/2026"), 2026);
    EXPECT_DOUBLE_EQ(period.charges, 90);
    EXPECT_DOUBLE_EQ(period.householdWaste, 0);
    EXPECT_DOUBLE_EQ(kvb::ProvisionsCollected(lease, tenant, 0, QString(), QString(), 2026).charges, 0);
}

TEST_F(LeaseChargesTest, FreeLinesStatementTotalsAndRefundButton)
{
    QList<kvb::LeaseChargeLine> lines;
    kvb::ChargesCollected collected{300, 40};
    kvb::ComputeChargesStatement(lines, QStringLiteral("01/01/2026"), QStringLiteral("31/12/2026"), collected);
    ASSERT_EQ(lines.size(), 5);
    EXPECT_EQ(lines[0].cells[1], QStringLiteral("* PROV. CH. ENCAISSÉES DU 01/01/2026 AU 31/12/2026"));
    EXPECT_EQ(lines[0].cells[3], QStringLiteral("300,00"));
    EXPECT_EQ(lines[2].cells[1], QStringLiteral("* TAXE D'ENLÈVEMENT D'ORDURES MÉNAGÈRES"));
    EXPECT_EQ(lines[2].cells[3], QStringLiteral("40,00"));
    kvb::LeaseChargeLine water = lines[4];
    kvb::StoreChargeCell(kvb::ChargesMode::FreeLines, water, 2, QStringLiteral("1200/12*1,5"), 1);
    EXPECT_EQ(water.cells[2], QStringLiteral("150,00"));
    lines[4] = water;
    // Pressed again for another period, the provisions line is updated in place.
    collected.charges = 500;
    kvb::ComputeChargesStatement(lines, QStringLiteral("01/02/2026"), QStringLiteral("31/01/2027"), collected);
    ASSERT_EQ(lines.size(), 5);
    EXPECT_EQ(lines[0].cells[1], QStringLiteral("* PROV. CH. ENCAISSÉES DU 01/02/2026 AU 31/01/2027"));
    const kvb::ChargesTotals small = kvb::ChargesTotalsOf(kvb::ChargesMode::FreeLines, lines, 0, 389);
    EXPECT_DOUBLE_EQ(small.debitTotal, 150);
    EXPECT_DOUBLE_EQ(small.regul, -390);
    EXPECT_FALSE(small.refundEnabled);
    EXPECT_TRUE(kvb::ChargesTotalsOf(kvb::ChargesMode::FreeLines, lines, 0, 390).refundEnabled);
    kvb::StoreChargeCell(kvb::ChargesMode::FreeLines, water, 2, QStringLiteral("0"), 1);
    EXPECT_EQ(water.cells[2], QString());
}

// The retained provision follows its own office option, not the rent option that turns the page
// into per-code mode (where "Calculer" is not even shown): once after the household-waste tax and
// once after the co-ownership charges.
TEST_F(LeaseChargesTest, TheRetainedProvisionOptionAddsItsTwoLinesToTheSkeleton)
{
    kvb::WriteProgramParam(QStringLiteral("PROVISIONRETENUE"), QStringLiteral("1"));
    kvb::LoadGlobalSettings();
    QList<kvb::LeaseChargeLine> lines;
    kvb::ComputeChargesStatement(lines, QStringLiteral("01/01/2026"), QStringLiteral("31/12/2026"), {300, 40});
    kvb::WriteProgramParam(QStringLiteral("PROVISIONRETENUE"), QString());
    kvb::LoadGlobalSettings();
    QStringList labels;
    for (const kvb::LeaseChargeLine& line : lines)
        labels << line.cells[1];
    EXPECT_EQ(labels, QStringList({"* PROV. CH. ENCAISSÉES DU 01/01/2026 AU 31/12/2026", "", "* TAXE D'ENLÈVEMENT D'ORDURES MÉNAGÈRES", "",
                                   "", "PROVISION RETENUE SUR DÉCOMPTE PRÉCÉDENT", "", "* CHARGES LOCATIVES DE CO-PROPRIÉTÉ", "",
                                   "PROVISION RETENUE SUR DÉCOMPTE PRÉCÉDENT"}));

    kvb::WritePref(kvb::Pref(1), QStringLiteral("AGENCE DU PORT"));
    kvb::WriteProgramParam(QStringLiteral("MOTETUDE"), QStringLiteral("AGENCE"));
    lines.clear();
    kvb::ComputeChargesStatement(lines, QStringLiteral("01/01/2026"), QStringLiteral("31/12/2026"), {300, 40});
    kvb::WriteProgramParam(QStringLiteral("MOTETUDE"), QString());
    EXPECT_EQ(lines.size(), 5) << "the rent option alone adds nothing";
}

TEST_F(LeaseChargesTest, SuggestedProvisionAndRegularisationLine)
{
    EXPECT_DOUBLE_EQ(kvb::SuggestedProvision(kvb::ChargesMode::PerCode, 600, 0, 180.0 / 365, 0), 101.39);
    EXPECT_DOUBLE_EQ(kvb::SuggestedProvision(kvb::ChargesMode::FreeLines, 0, 1200, 1, 1), 300);
    QList<kvb::LeaseCallLine> lines;
    const QString label = kvb::RegulLineLabel(QStringLiteral("01/01/2026"), QStringLiteral("31/12/2026"));
    EXPECT_EQ(label, QStringLiteral("REGUL. DE CHARGES 01/01/2026-31/12/2026"));
    kvb::PutRegulLine(lines, label, 0);
    EXPECT_TRUE(lines.isEmpty());
    kvb::PutRegulLine(lines, label, 80);
    ASSERT_EQ(lines.size(), 1);
    EXPECT_EQ(lines[0].code, QStringLiteral("RC"));
    lines[0].recu = QStringLiteral("30,00");
    kvb::PutRegulLine(lines, label, 95);
    ASSERT_EQ(lines.size(), 1);
    EXPECT_EQ(lines[0].mt, QStringLiteral("95,00"));
    EXPECT_EQ(lines[0].solde, QStringLiteral("65,00"));
}

class ChargesRefundTest : public LeaseChargesTest {
protected:
    void SetUp() override
    {
        LeaseChargesTest::SetUp();
        const qint32 journal = addAccount("", "51200000", "BANQUE GESTION", 2);
        db.Execute("UPDATE CPT SET JL='52' WHERE NUM=?", {journal});
        kvb::WritePref(kvb::Pref(84), QStringLiteral("52"));
        db.Execute("UPDATE CPT SET CREDIT=1000, JFC_NOM='MARTIN PAUL', JFC_ADRESSE='3 RUE VERTE', JFC_CODPOST='69001', "
                   "JFC_VILLE='LYON' WHERE NUM=?", {tenant});
        db.Execute("UPDATE CPT SET CREDIT=1000 WHERE NUM=?", {owner});
    }

    kvb::ChargesRefund refund(const char* voucher)
    {
        return {40, -250, QString::fromLatin1(voucher), QStringLiteral("EXCEDENT CHARGES AU 31/12/2026 MARTIN PAUL")};
    }
};

TEST_F(ChargesRefundTest, DialogRefusals)
{
    struct {
        kvb::ChargesRefund given;
        const char* refusal;
    } const cases[] = {
        {{0, -250, QStringLiteral("L"), QStringLiteral("X")}, "Le montant est obligatoire !"},
        {{40, 250, QStringLiteral("L"), QStringLiteral("X")}, "Le montant doit être négatif !"},
        {{40, -250, QStringLiteral("R"), QStringLiteral("X")}, "La pièce doit commencer par 'V' ou 'L' !"},
        {{40, -250, QStringLiteral("V12"), QStringLiteral("X")}, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(kvb::RefundDialogRefusal(c.given), QString::fromUtf8(c.refusal));
}

TEST_F(ChargesRefundTest, LetterChequeRefundDebitsTheOwnerWithItsChequeRow)
{
    const kvb::RefundOutcome outcome = kvb::PostChargesRefund(lease, refund("L"));
    EXPECT_TRUE(outcome.posted) << outcome.message.toStdString();
    EXPECT_EQ(QueryRows(db, "SELECT NUMCPT, PIECE, CODELF, NUMLF, MT FROM ECR WHERE CODELF='CP.RLO'"),
              QStringList{QStringLiteral("%1|L|CP.RLO|%2|-250").arg(owner).arg(lotA1)});
    EXPECT_EQ(QueryRows(db, "SELECT ADR1, ADR2, ADR5, ORD1, ORD2 FROM LCR"),
              QStringList{QStringLiteral("MARTIN PAUL|3 RUE VERTE|69001 LYON|MARTIN PAUL|69001 LYON")});
    EXPECT_EQ(QueryRows(db, "SELECT DEBIT FROM CPT WHERE NUM=?", {owner}), QStringList{QStringLiteral("250")});
    EXPECT_FALSE(kvb::HoldsLockRec(kvb::lockrec::Posting));
}

TEST_F(ChargesRefundTest, RefusalsPostNothing)
{
    db.Execute("UPDATE CPT SET JFC_ADRESSE='' WHERE NUM=?", {tenant});
    kvb::RefundOutcome outcome = kvb::PostChargesRefund(lease, refund("L"));
    EXPECT_FALSE(outcome.posted);
    EXPECT_EQ(outcome.message, QStringLiteral("L'adresse du locataire est incomplète !\rL'écriture n'est pas comptabilisée."));
    outcome = kvb::PostChargesRefund(lease, refund("V"));
    EXPECT_EQ(outcome.message,
              QStringLiteral("Les coordonnées bancaires du locataire sont incomplètes !\rL'écriture n'est pas comptabilisée."));
    EXPECT_TRUE(QueryRows(db, "SELECT * FROM ECR WHERE CODELF='CP.RLO'").isEmpty());
}

TEST_F(ChargesRefundTest, AFailureAtEachWriteOfTheRefundLeavesTheDatabaseAsBefore)
{
    const QStringList tables{"ECR", "LCR", "CPT"};
    const QStringList before = TablesRows(db, tables);
    for (const char* fault : {"BEFORE INSERT ON ECR", "BEFORE INSERT ON LCR", "BEFORE UPDATE ON CPT"}) {
        SCOPED_TRACE(fault);
        InjectFault(db, QString::fromLatin1(fault));
        const kvb::RefundOutcome outcome = kvb::PostChargesRefund(lease, refund("L"));
        DropFault(db);
        EXPECT_FALSE(outcome.posted);
        EXPECT_FALSE(outcome.message.isEmpty());
        EXPECT_EQ(TablesRows(db, tables), before);
        EXPECT_FALSE(kvb::HoldsLockRec(kvb::lockrec::Posting));
    }
}

} // namespace
} // namespace kvbtest
