// The land tax of one commune: rate taxes rounded to whole units and split by the tenant's shares,
// the management fees on them, the charges per hectare with their rounding and VAT, the divisor of
// the invoice, and the communes whose rates are too old.
#include "farm/invoices/communelandtax.h"
#include "rents/settings/rentsettings.h"
#include "tests/farm/farmdbfixture.h"
#include "tests/support/qstringprint.h"

#include <gtest/gtest.h>

namespace {

using kvb::farm::TaxShare;

class CommuneLandTaxTest : public kvbtest::FarmDbTest {
protected:
    void SetUp() override
    {
        FarmDbTest::SetUp();
        db.Execute("INSERT INTO VARTAXE (NOMVAR, VALVAR, VALDATE) VALUES ('TVA', '0,2', ?)", {QDate(2014, 1, 1)});
        commune = addCommune("012", "SAINT-JEAN", 1);
        lease = addLease("000001");
        setFeesToTenant(0);
    }
    void setFeesToTenant(int value)
    {
        kvb::WritePref(kvb::Pref(115), QString::number(value));
        kvb::LoadParamLoyers();
    }
    void setCommune(const QString& assignments, const QList<platform::Variant>& values = {})
    {
        QList<platform::Variant> bound = values;
        bound.append(commune);
        db.Execute("UPDATE COMMUNE SET " + assignments + " WHERE NUM=?", bound);
    }
    kvb::farm::CommuneLandTax compute(const kvb::farm::LandTaxRow& row, double divisor = 1, const QString& period = "03/2024")
    {
        return kvb::farm::CalcImpotCommune(period, lease, row, divisor, uncomputed);
    }
    kvb::farm::LandTaxRow row(double revenu, double partCom = 40)
    {
        kvb::farm::LandTaxRow r;
        r.numCom = commune;
        r.revenu = revenu;
        r.partCom = partCom;
        return r;
    }
    static void expectShare(const TaxShare& share, double tenant, double owner)
    {
        EXPECT_NEAR(share.tenant, tenant, 0.001);
        EXPECT_NEAR(share.owner, owner, 0.001);
    }
    qint32 commune = 0;
    qint32 lease = 0;
    kvb::farm::UncomputedCommuneList uncomputed;
};

TEST_F(CommuneLandTaxTest, TheCommuneTaxAndItsFeesToTheCent)
{
    setCommune("TXCOMMUNE=25.5");
    kvb::WritePref(kvb::Pref(116), "3");
    struct Case {
        int feesToTenant;
        TaxShare fees;
    };
    for (const Case& c : {Case{0, {3.06, 4.59}}, Case{1, {7.65, 0}}}) {
        SCOPED_TRACE(c.feesToTenant);
        setFeesToTenant(c.feesToTenant);
        const kvb::farm::CommuneLandTax tax = compute(row(1000));
        EXPECT_EQ(tax.label, "SAINT-JEAN (N)");
        expectShare(tax.shares[0], 102, 153);
        expectShare(tax.shares[13], c.fees.tenant, c.fees.owner);
        EXPECT_NEAR(tax.TenantTotal(), 102 + c.fees.tenant, 0.001);
    }
}

TEST_F(CommuneLandTaxTest, RateTaxesRoundToWholeUnitsOnTheInvoicesBase)
{
    kvb::WritePref(kvb::Pref(117), "2");
    setCommune("TXCOMMUNE=0.04, TXDEPART=10, TXADD=50, TXOM=3.3");
    kvb::farm::LandTaxRow r = row(1000);
    r.partDep = 50;
    r.partAdd = 100;
    const kvb::farm::CommuneLandTax tax = compute(r, 4);
    expectShare(tax.shares[0], 0, 0); // 0.1 rounds to nothing, without fees
    expectShare(tax.shares[7], 12.5, 12.5); // 10 % of 250 is 25
    expectShare(tax.shares[12], 8, 0); // household waste, wholly the tenant's
    expectShare(tax.shares[9], 125, 0); // the additional tax on non-built land, all the tenant's here
    expectShare(tax.shares[13], 0.25, 0.25);

    setCommune("BATI=0");
    const kvb::farm::CommuneLandTax built = compute(r, 4);
    EXPECT_EQ(built.label, "SAINT-JEAN (B)");
    expectShare(built.shares[9], 0, 0);
    EXPECT_NEAR(compute(r, 0).TenantTotal(), 0, 0.001) << "a divisor of 0 charges nothing";
}

TEST_F(CommuneLandTaxTest, ChargesPerHectareTheirRoundingAndVat)
{
    struct Case {
        const char* what;
        int rounding;
        int vatFlag;
        TaxShare charge;
        TaxShare vat;
    };
    const Case cases[] = {
        {"to the cent, with VAT", 0, 0, {37.04, 0}, {7.41, 0}},
        {"whole units before the VAT", 2, 0, {37, 0}, {7.4, 0}},
        {"one decimal", 1, 0, {37, 0}, {7.4, 0}},
        {"without VAT", 0, 1, {37.04, 0}, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        kvb::WritePref(kvb::Pref(224), QString::number(c.rounding));
        kvb::WritePref(kvb::Pref(225), QString::number(c.rounding));
        setCommune("PXREMEMB=12.35, TVAREMEMB=?, PXASSAIN=12.35, TVAASSAIN=?", {c.vatFlag, c.vatFlag});
        kvb::farm::LandTaxRow r = row(0);
        r.rememb = 2.9989;
        r.assain = 5.9978;
        const kvb::farm::CommuneLandTax tax = compute(r);
        expectShare(tax.shares[3], c.charge.tenant, 0);
        expectShare(tax.shares[4], c.vat.tenant, 0);
        const kvb::farm::CommuneLandTax halves = compute(r, 2);
        expectShare(halves.shares[5], c.charge.tenant, 0);
        expectShare(halves.shares[6], c.vat.tenant, 0);
        expectShare(tax.shares[13], 0, 0);
    }
}

TEST_F(CommuneLandTaxTest, RatesOlderThanAYearAreNotComputed)
{
    setCommune("TXCOMMUNE=10");
    EXPECT_GT(compute(row(1000)).shares[0].tenant, 0) << "rates never dated are computed";
    setCommune("DTMAJ=?", {QDate(2023, 10, 12)});
    EXPECT_GT(compute(row(1000), 1, "09/2024").shares[0].tenant, 0);
    for (int i = 0; i < 2; ++i) {
        const kvb::farm::CommuneLandTax tax = compute(row(1000), 1, "10/2024");
        EXPECT_EQ(tax.label, "SAINT-JEAN (N) --- NON CALCULEES ---");
        EXPECT_EQ(tax.TenantTotal(), 0);
    }
    const QString pair = QString("%1\t%2").arg(lease).arg(commune);
    EXPECT_EQ(uncomputed.Text(), pair + "\r" + pair) << "each refusal is listed again";

    kvb::farm::LandTaxRow missing = row(1000);
    missing.numCom = 9999;
    EXPECT_EQ(compute(missing).label, "");
}

} // namespace
