/*
 * Works out a commune's land tax for one invoice from percentage rates on a rounded base and from
 * prices per hectare. CalcImpotCommune reads the commune, stops early when it is absent or its
 * rates are too old, and otherwise hands the open recordset to communetaxRate, and the prices read
 * from it to communetaxHectareCharge, which fill the slots of one shared result. Fees pile up in
 * the last slot with each rate applied, so the choice to charge them whole to the tenant must come
 * after the last rate.
 */
#include "farm/invoices/communelandtax.h"

#include "accounts/records/rowvalues.h"
#include "core/amounts/amounts.h"
#include "core/amounts/roundasshown.h"
#include "core/records/year/maindb.h"
#include "core/records/prefs/prefs.h"
#include "core/records/tariff/tariffarticles.h"
#include "core/settings/amountsettings.h"
#include "platform/db/values/daoconstants.h"
#include "platform/db/recordset/recordset.h"
#include "platform/vb/variant/conversions.h"
#include "rents/settings/rentsettings.h"

#include <QDate>

namespace kvb::farm {

namespace {

double communetaxWhole(double amount) { return RoundAsShown(amount, QStringLiteral("#########")); }

double communetaxAmount(double amount) { return RoundAsShown(amount, AmountFormat()); }

// Areas get two more digits than money, because a price per hectare multiplies them and a coarser
// rounding would show in the charge.
double communetaxHectares(double amount) { return RoundAsShown(amount, AmountFormat() + QStringLiteral("##")); }

double communetaxPref(int number) { return ParseMt(ReadPref(Pref(number))); }

// The pair is the kind counted from 1, so its slot in the shares is one less; rate names a column
// of COMMUNE, share is the tenant's percentage and feePref the parameter holding the fee
// percentage.
struct RateTax {
    int pair;
    const char* rate;
    double share;
    int feePref;
};

// The tax on the commune's rates of a kind: the tenant's share of it and the fees on it.
void communetaxRate(const platform::db::Recordset& commune, double base, const RateTax& tax, bool wholeToTenant,
                    CommuneLandTax& result, double& feesWhole)
{
    // The tax is rounded to a whole unit before it is split. With two-decimal amounts, a base of
    // 1000 at 12.34 gives 123; a 40 % share makes 49.20 for the tenant and 73.80 for the owner.
    const double total = communetaxWhole(RowNumber(commune, tax.rate) * base / 100);
    if (total < 0.01)
        return;
    const double tenant = wholeToTenant ? communetaxAmount(total) : communetaxAmount(total * tax.share / 100);
    // Taken by subtraction, so that the two parts always add up to the rounded tax.
    const double owner = total - tenant;
    result.shares[size_t(tax.pair - 1)] = {tenant, owner};
    const double feeRate = communetaxPref(tax.feePref);
    const double feeTenant = communetaxAmount(tenant * feeRate / 100);
    // The fees slot is added to, not assigned, since each rate of the commune contributes to it.
    TaxShare& fees = result.shares[kLandTaxKinds - 1];
    fees.tenant += feeTenant;
    // The owner's fee is the rounded fee on the whole tax less the tenant's rounded fee, so no
    // cent is lost between them: at 3 % on 123, 3.69 less 1.48 leaves 2.21.
    fees.owner += communetaxAmount((tenant + owner) * feeRate / 100) - feeTenant;
    feesWhole += (tenant + owner) * feeRate / 100;
}

// A charge per hectare, wholly the tenant's, and its VAT when the commune charges it.
void communetaxHectareCharge(double price, double hectares, int roundingPref, bool withVat, double vat, TaxShare& charge,
                             TaxShare& chargeVat)
{
    // Two roundings in turn: first to two decimals, then by the rounding mode held in the given
    // parameter.
    const double amount =
        RoundMtFormat(RoundAsShown(price * hectares, QStringLiteral("#########.##")), int(communetaxPref(roundingPref)));
    if (amount < 0.01)
        return;
    charge = {amount, 0};
    if (!withVat)
        return;
    // Here vat is a fraction and not a percentage, so there is no division by 100 as there is for
    // the rates.
    const double tax = communetaxAmount(amount * vat);
    if (tax >= 0.01)
        chargeVat = {tax, 0};
}

// Rates last updated in a month serve the periods up to eleven months after it.
bool communetaxRatesTooOld(const platform::Variant& updated, const QString& period)
{
    if (!updated.isDate())
        return false;
    // Both sides are compared as year-then-month text, which sorts like dates. Rates updated on
    // 15/03/2023 give 202402, so 02/2024 is still computed and 03/2024 is not.
    const QDate limit = platform::DateOfSerial(updated.dateSerial()).addMonths(11);
    return FarmPeriodKey(period) > limit.toString(QStringLiteral("yyyyMM"));
}

} // namespace

QString LandTaxKindLabel(int ordre)
{
    static const char* const labels[kLandTaxKinds] = {"Commune",
                                                      "Syndicats des communes",
                                                      "Inter-communalité",
                                                      "Remembrements",
                                                      "TVA/Remembrements",
                                                      "Assainissement",
                                                      "TVA/Assainissement",
                                                      "Département",
                                                      "Taxes spéciales",
                                                      "Taxe additionelle",
                                                      "Chambre",
                                                      "Taxe GEMAPI",
                                                      "Ordures ménagères",
                                                      "Frais de gestion de la fiscalité directe locale"};
    // Kinds count from 1 and the table from 0; a number outside the range gives an empty label.
    return ordre >= 1 && ordre <= kLandTaxKinds ? QString::fromUtf8(labels[ordre - 1]) : QString();
}

double CommuneLandTax::TenantTotal() const
{
    double total = 0;
    for (const TaxShare& share : shares)
        total += share.tenant;
    return total;
}

CommuneLandTax CalcImpotCommune(const QString& period, qint32 lease, const LandTaxRow& row, double divisor,
                                UncomputedCommuneList& uncomputed)
{
    CommuneLandTax result;
    platform::db::Recordset commune = MainDb().OpenRecordset(QStringLiteral("SELECT * FROM COMMUNE WHERE NUM=?"),
                                                             platform::db::dbOpenSnapshot, {row.numCom});
    if (commune.Eof()) {
        commune.Close();
        return result;
    }
    const bool built = RowNumber(commune, "BATI") == 0;
    result.label = RowText(commune, "LIB") + (built ? QStringLiteral(" (B)") : QStringLiteral(" (N)"));
    // Tested before any amount is worked out: the shares stay at zero, the label says so, and the
    // lease and commune are noted for the run's list.
    if (communetaxRatesTooOld(commune.Value("DTMAJ"), period)) {
        result.label += QStringLiteral(" --- NON CALCULEES ---");
        uncomputed.Append(lease, row.numCom);
        commune.Close();
        return result;
    }
    // The divisor is applied to the base and the areas, not to the finished taxes, so each tax is
    // rounded on the invoice's own portion. A zero divisor gives zero bases, hence no charge.
    const double base = divisor != 0 ? communetaxAmount(row.revenu / divisor) : 0;
    const double consolidation = divisor != 0 ? communetaxHectares(row.rememb / divisor) : 0;
    const double drainage = divisor != 0 ? communetaxHectares(row.assain / divisor) : 0;

    double feesWhole = 0;
    const RateTax first[] = {{1, "TXCOMMUNE", row.partCom, 116}, {2, "TXSYNDICAT", row.partCom, 116}, {3, "TXINTERCOM", row.partCom, 116}};
    for (const RateTax& tax : first)
        communetaxRate(commune, base, tax, false, result, feesWhole);

    // The VAT rate is the one in force at the accounting date, not at the invoiced period.
    const double vat = ParseMt(ResolveTaxeVar(QStringLiteral("TVA"), ReadPref(Pref::DateComptable)));
    // A zero in the commune's VAT column means that VAT is charged. Slots 3 and 4 are kinds 4 and
    // 5, the charge and its VAT.
    communetaxHectareCharge(RowNumber(commune, "PXREMEMB"), consolidation, 224, RowNumber(commune, "TVAREMEMB") == 0, vat,
                            result.shares[3], result.shares[4]);
    communetaxHectareCharge(RowNumber(commune, "PXASSAIN"), drainage, 225, RowNumber(commune, "TVAASSAIN") == 0, vat,
                            result.shares[5], result.shares[6]);

    const RateTax rest[] = {{8, "TXDEPART", row.partDep, 117}, {9, "TXREGION", row.partReg, 118}, {11, "TXCHAMBRE", row.partCha, 119},
                            {12, "TXPSA", row.partGemapi, 120}};
    for (const RateTax& tax : rest)
        communetaxRate(commune, base, tax, false, result, feesWhole);
    // With wholeToTenant set, the share of 100 is not read and the owner's part comes out at zero.
    communetaxRate(commune, base, {13, "TXOM", 100, 350}, true, result, feesWhole);
    // The additional tax falls on non-built land only.
    if (!built)
        communetaxRate(commune, base, {10, "TXADD", row.partAdd, 351}, false, result, feesWhole);
    commune.Close();

    // Replaces the split gathered so far by the sum of the unrounded fees, leaving the owner none.
    if (RentParams().landFeesToTenant != 0)
        result.shares[kLandTaxKinds - 1] = {feesWhole, 0};
    return result;
}

} // namespace kvb::farm
