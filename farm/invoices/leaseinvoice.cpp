/*
 * Computes and writes the invoice of one farm lease for one period. FactureBailFerm replaces the
 * earlier invoice, lets a LeaseInvoiceRun add the new lines, then has the calls derived from them,
 * all in one transaction. Write first settles the period's divisor and whether this is the balance
 * invoice, then runs the steps in order. An ordinary invoice holds a share of the yearly rent; the
 * balance invoice holds the whole year's rent and deducts the advances. The steps share running
 * totals that the management fees are computed from at the end, so a step moved after fees no
 * longer counts in them.
 */
#include "farm/invoices/leaseinvoice.h"

#include "accounts/records/rowvalues.h"
#include "core/amounts/amounts.h"
#include "core/amounts/roundasshown.h"
#include "core/leases/farmperiods.h"
#include "core/leases/leaseperiods.h"
#include "core/records/year/maindb.h"
#include "core/records/prefs/prefs.h"
#include "core/records/recordset/records.h"
#include "core/records/tariff/tariffarticles.h"
#include "core/settings/amountsettings.h"
#include "farm/invoices/communelandtax.h"
#include "farm/invoices/farmcalls.h"
#include "farm/leases/farmlease.h"
#include "platform/db/values/daoconstants.h"
#include "platform/db/recordset/recordset.h"
#include "platform/db/statements/transaction.h"
#include "platform/vb/variant/conversions.h"
#include "rents/engine/callamounts.h"
#include "rents/settings/rentsettings.h"

#include <QDate>
#include <array>
#include <cmath>
#include <optional>

namespace kvb::farm {

namespace {

using platform::db::Recordset;

double amt(double amount) { return RoundAsShown(amount, AmountFormat()); }

// Shows two to four decimals, so qty turns 1.23456 into 1.2346.
const QString& quantityFormat()
{
    static const QString format = QStringLiteral("#,###,###,##0.00##");
    return format;
}

double qty(double amount) { return RoundAsShown(amount, quantityFormat()); }

double prefNumber(int number) { return ParseMt(ReadPref(Pref(number))); }

// An invalid date gives an empty key, which dutyApplies and landTaxes read as no limit.
QString monthKey(const QDate& date) { return date.isValid() ? date.toString(QStringLiteral("yyyyMM")) : QString(); }

// The inverse of FarmPeriodKey: "202403" becomes "03/2024".
QString periodOfKey(const QString& key) { return key.right(2) + u'/' + key.left(4); }

// The divisor of the period from the lease's fractions: "a/b" is b / a, a plain number itself; 0
// when unreadable.
double fractionDivisor(const QString& fractions, int rank)
{
    // With "1/4-3/4", rank 2 reads "3/4" and gives 4 / 3, so a yearly 1200 is invoiced as 900. A
    // rank beyond the list takes the last entry.
    const QStringList entries = fractions.split(u'-');
    QString entry = rank <= entries.size() ? entries[rank - 1] : entries.last();
    entry.remove(u' ');
    const qsizetype slash = entry.indexOf(u'/');
    if (slash < 0)
        return platform::Val(entry);
    const double a = platform::Val(entry.left(slash));
    const double b = platform::Val(entry.mid(slash + 1));
    return a != 0 && b != 0 ? b / a : 0;
}

QString rentWord(int typeBail)
{
    return typeBail == 1 ? QStringLiteral("CHASSE") : typeBail == 2 ? QStringLiteral("RENTE VIAGERE") : QStringLiteral("FERMAGE");
}

// The label of a money line; updated by the index in the last period.
QString moneyLabel(int typeBail, qint32 kind, bool updated)
{
    const QString suffix = updated ? QStringLiteral(" ACTUALISEE") : QString();
    if (typeBail == 1 || typeBail == 2)
        return rentWord(typeBail) + suffix;
    // Reached only for leases that are neither type 1 nor type 2, whose label comes from the lease
    // type alone. Kind -3 keeps the same label whether updated or not.
    switch (kind) {
    case -2:
        return QStringLiteral("VENTE D'HERBE") + suffix;
    case -3:
        return QStringLiteral("INDEMN. OCC.");
    case -4:
        return ReadPref(Pref(352)) + suffix;
    }
    return updated ? QStringLiteral("FERMAGE ACTUALISE") : QStringLiteral("FERMAGE");
}

// One object serves one call of Write: the totals start at zero and are not reset. It holds
// references to the lease and the list of uncomputed communes, so both must outlive it.
class LeaseInvoiceRun {
public:
    LeaseInvoiceRun(const FarmLease& lease, const QString& period, UncomputedCommuneList& uncomputed)
        : lease_(lease), period_(period), key_(FarmPeriodKey(period)), uncomputed_(uncomputed)
    {
    }

    void Write();

private:
    void readFeeRates();
    void addLine(const QString& code, const QString& lib, double qt, double prix, double mt, double revCad = 0,
                 const QString& libCom = QString())
    {
        // The line's NUM is kept because landTaxes attaches its breakdown rows to it.
        lastLine_ = AddFactFermLine(lines_, lease_.Num(), period_, code, lib, qt, prix, mt, revCad, libCom);
    }
    // A zero divisor, as from an unreadable fraction, gives an amount of 0 instead of a division
    // by zero.
    double divided(double amount) const { return divisor_ != 0 ? amount / divisor_ : 0; }
    bool dutyApplies() const;
    void rentLines();
    void moneyLine(const RentLine& rent, double q);
    void rentTaxes();
    void housingRent();
    // The periods of the lease's calls from "from" (compared by comparison) to the year's last.
    QStringList callPeriods(const QString& comparison, const QString& from) const;
    void advancesInvoiced();
    void landTaxes(double divisor);
    void fees();
    void advancesReceived();
    double paidOn(qint32 call) const;

    const FarmLease& lease_;
    const QString period_;
    const QString key_;
    UncomputedCommuneList& uncomputed_;
    Recordset lines_;
    QStringList months_;
    InvoicingYear year_;
    // What a yearly amount is divided by for this period: the number of invoicing months, or the
    // value of the lease's own fraction.
    double divisor_ = 0;
    bool last_ = false;
    // True on the year's last invoice when preference 166 is zero. Rent is then taken whole and
    // the year's advances are deducted.
    bool balance_ = false;
    std::array<double, 4> rates_{};
    // Fee bases, matched by index with rates_ and the labels in fees: 0 collects rent, 1 land tax,
    // 3 duty and VAT.
    std::array<double, 4> bases_{};
    // Sum of the rent lines alone, without adjustment or housing rent; rentTaxes works from it.
    double rent_ = 0;
    double vatRate_ = 0;
    qint32 lastLine_ = 0;
};

void LeaseInvoiceRun::readFeeRates()
{
    // The order must match bases_. When the owner's PROP_HONO is positive, the owner's four rates
    // replace the general ones together, zeros included.
    rates_ = {prefNumber(106), prefNumber(108), prefNumber(109), prefNumber(107)};
    Recordset owner = MainDb().OpenRecordset(
        QStringLiteral("SELECT PROP_HONO, PROP_HONOLOYER, PROP_HONODB, PROP_HONOTA, PROP_HONOCH FROM CPT WHERE NUM=?"),
        platform::db::dbOpenSnapshot, {qint32(lease_.Number(QStringLiteral("NUMPROP")))});
    if (!owner.Eof() && RowNumber(owner, "PROP_HONO") > 0)
        rates_ = {RowNumber(owner, "PROP_HONOLOYER"), RowNumber(owner, "PROP_HONODB"), RowNumber(owner, "PROP_HONOTA"),
                  RowNumber(owner, "PROP_HONOCH")};
    owner.Close();
}

// The duty applies from the lease's DTDEBDB month on.
bool LeaseInvoiceRun::dutyApplies() const
{
    const QString from = monthKey(lease_.Date(QStringLiteral("DTDEBDB")));
    // Both sides are "YYYYMM", so comparing them as text compares the months. Without a start date
    // the duty applies.
    return from.isEmpty() || key_ >= from;
}

void LeaseInvoiceRun::rentLines()
{
    const QDate first(period_.mid(3, 4).toInt(), period_.left(2).toInt(), 1);
    const QDate start = lease_.Date(QStringLiteral("DTDEB"));
    // The first twelve months count from the month the lease starts. A start on 15/11/2023 uses
    // COURSANT up to period 10/2024 and COURS from 11/2024.
    const bool firstYear = start.isValid() && first < QDate(start.year(), start.month(), 1).addMonths(12);
    for (int i = 1; i <= 6; ++i) {
        const RentLine rent = lease_.Rent(i);
        double q = qty(rent.quantity);
        // Outside the balance invoice q becomes the period's share: 100 with a divisor of 4 gives
        // 25. For a commodity this is a quantity, for a money line an amount.
        if (!balance_)
            q = amt(divided(q));
        if (q <= 0 || rent.numDen == 0)
            continue;
        // Negative NUMDEN values are kinds of money rent with no DENREES row, so they are handled
        // before the price lookup.
        if (rent.numDen < 0) {
            moneyLine(rent, q);
            continue;
        }
        Recordset den = MainDb().OpenRecordset(QStringLiteral("SELECT LIB, COURS, COURSANT FROM DENREES WHERE NUM=?"),
                                               platform::db::dbOpenSnapshot, {rent.numDen});
        if (!den.Eof()) {
            const double price = RowNumber(den, firstYear ? "COURSANT" : "COURS");
            // Each line is rounded before it is added, so the rent total equals the sum of the
            // lines on the invoice.
            const double mt = amt(price * q);
            addLine(QStringLiteral("F"), RowText(den, "LIB"), qty(q), qty(price), mt);
            rent_ += mt;
            bases_[0] += mt;
        }
        den.Close();
    }
}

// The index only changes the label, which shows how the current rent was reached; the amount
// invoiced stays the lease's own figure. The two newest INDICEDEP rows of the line's department
// supply the numbers.
void LeaseInvoiceRun::moneyLine(const RentLine& rent, double q)
{
    const int typeBail = int(lease_.Number(QStringLiteral("TYPEBAIL")));
    QString label = moneyLabel(typeBail, rent.numDen, false);
    if (last_) {
        Recordset indices = MainDb().OpenRecordset(
            QStringLiteral("SELECT INDICE, PRC FROM INDICEDEP WHERE NUMDEP=? ORDER BY DTMAJ DESC"), platform::db::dbOpenSnapshot,
            {rent.numDep});
        if (indices.Eof()) {
            label = QStringLiteral("FERMAGE ACTUALISE");
        } else {
            label = moneyLabel(typeBail, rent.numDen, true);
            const double newest = RowNumber(indices, "INDICE");
            const double prc = RowNumber(indices, "PRC");
            indices.MoveNext();
            if (indices.Eof()) {
                // With a single index row the old rent is worked back from its percentage: 1050 at
                // 5 % gives 1050 x 100 / 105 = 1000, shown as 1000 x 5 %.
                const double before = amt(rent.quantity * 100 / (100 + prc));
                label += QStringLiteral("  ( ") + FormatNum(before, AmountFormat()) + QStringLiteral(" x ")
                         + FormatNum(prc, AmountFormat()) + QStringLiteral(" % )");
            } else {
                const double previous = RowNumber(indices, "INDICE");
                // With two rows the old rent comes from their ratio: 1050 with indices 105 and 100
                // gives 1000, shown as 1000 x 105 / 100. A newest index of zero gives 0 rather
                // than a division by zero.
                const double before = newest != 0 ? rent.quantity * previous / newest : 0;
                label += QStringLiteral("  ( ") + FormatNum(before, AmountFormat()) + QStringLiteral(" x ")
                         + FormatNum(newest, quantityFormat()) + QStringLiteral(" / ") + FormatNum(previous, quantityFormat())
                         + QStringLiteral(" )");
            }
        }
        indices.Close();
    }
    // The line reads as share times yearly rent: 0.25 x 1200 for an amount of 300.
    const double qt = balance_ ? 1 : divided(1);
    const double mt = amt(q);
    addLine(QStringLiteral("F"), label, qt, qty(rent.quantity), mt);
    rent_ += mt;
    bases_[0] += mt;
}

void LeaseInvoiceRun::rentTaxes()
{
    // The adjustment is added as entered, not divided by the period's divisor, and may be
    // negative. Amounts under 0.01 count as none.
    const double adjustment = lease_.Number(QStringLiteral("MTAJUSTF"));
    if (std::fabs(adjustment) >= 0.01) {
        const QString lib = lease_.Text(QStringLiteral("LIBAJUSTF")).trimmed();
        addLine(QStringLiteral("F"), lib.isEmpty() ? QStringLiteral("AJUSTEMENT") : lib, 0, 0, adjustment);
        bases_[0] += adjustment;
    }
    const double base = rent_ + adjustment;
    const int taxe = int(lease_.Number(QStringLiteral("TAXE")));
    // The balance invoice already holds the year's amounts.
    const double yearly = balance_ ? 1 : divisor_;
    if (taxe == 0 && rent_ * yearly >= 0.01 && dutyApplies()) {
        // The minimum is held against the yearly figure, so that splitting the rent does not
        // escape the duty: a quarter of 300 with a divisor of 4 is tested as 1200. The duty itself
        // is charged on the period's 300.
        if (amt(base * yearly) > RentParams().dutyMinimum) {
            const double duty = amt(base * RentParams().dutyRate / 100);
            addLine(QStringLiteral("DB"), QStringLiteral("CRDB/FERMAGE"), 0, 0, duty);
            bases_[3] += duty;
        }
    } else if (taxe == 1 && rent_ >= 0.01) {
        const double vat = amt(base * vatRate_ / 100);
        addLine(QStringLiteral("TVA"), QStringLiteral("TVA/FERMAGE"), base, vatRate_, vat);
        bases_[3] += vat;
    }
}

// Housing rent follows its own tax setting, TAXEHAB, so it stays out of rent_ and gets its own
// duty or VAT line. A negative amount still gives a line, but no tax.
void LeaseInvoiceRun::housingRent()
{
    const double yearlyRent = lease_.Number(QStringLiteral("LOYERHAB"));
    const double housing = balance_ ? amt(yearlyRent) : amt(divided(yearlyRent));
    if (std::fabs(housing) < 0.01)
        return;
    addLine(QStringLiteral("F"), QStringLiteral("LOYER HABITATION"), balance_ ? 0 : divided(1), balance_ ? 0 : yearlyRent, housing);
    bases_[0] += housing;
    const int taxe = int(lease_.Number(QStringLiteral("TAXEHAB")));
    const double yearly = balance_ ? 1 : divisor_;
    if (taxe == 0 && housing * yearly >= 0.01 && dutyApplies()) {
        if (amt(housing * yearly) > RentParams().dutyMinimum) {
            const double duty = amt(housing * RentParams().dutyRate / 100);
            addLine(QStringLiteral("DB"), QStringLiteral("CRDB/LOYER HABITATION"), 0, 0, duty);
            bases_[3] += duty;
        }
    } else if (taxe == 1 && housing >= 0.01) {
        const double vat = amt(housing * vatRate_ / 100);
        addLine(QStringLiteral("TVA"), QStringLiteral("TVA/LOYER HABITATION"), 0, 0, vat);
        bases_[3] += vat;
    }
}

QStringList LeaseInvoiceRun::callPeriods(const QString& comparison, const QString& from) const
{
    QStringList periods;
    // The comparison is pasted into the SQL text, so it must be an operator written in the code.
    // The upper bound is strict, which keeps the year's last period, the one being balanced, out
    // of the result. Grouping returns a period once however many calls it has.
    Recordset rs = MainDb().OpenRecordset(QStringLiteral("SELECT PERIODE FROM APPELSFERM WHERE NUMBAIL=? AND PERIODE") + comparison
                                              + QStringLiteral("? AND PERIODE<? GROUP BY PERIODE ORDER BY PERIODE"),
                                          platform::db::dbOpenSnapshot, {lease_.Num(), from, FarmPeriodKey(year_.last)});
    for (; !rs.Eof(); rs.MoveNext())
        periods.append(RowText(rs, "PERIODE"));
    rs.Close();
    return periods;
}

// Offsets the full-year amounts with what the earlier periods were called for. With a yearly rent
// of 1200 and three calls of 300, the deductions come to 900 and leave 300. The fee bases drop by
// the same amounts, so fees bear only on the remainder.
void LeaseInvoiceRun::advancesInvoiced()
{
    const QStringList periods = callPeriods(QStringLiteral(">="), FarmPeriodKey(year_.first));
    const QString word = rentWord(int(lease_.Number(QStringLiteral("TYPEBAIL"))));
    // A call's CODE is its kind followed by the period, such as "F03/2024". Land rent and housing
    // rent share kind F, so the label pattern is what separates them.
    const auto called = [&](const QString& code, const QString& p, bool housing) {
        Recordset sum = MainDb().OpenRecordset(
            QStringLiteral("SELECT SUM(MT) AS [TOT] FROM APPELSFERM WHERE NUMBAIL=? AND PERIODE=? AND CODE=? AND LIB ")
                + (housing ? QStringLiteral("LIKE ?") : QStringLiteral("NOT LIKE ?")),
            platform::db::dbOpenSnapshot, {lease_.Num(), p, code + periodOfKey(p), QStringLiteral("LOYER HAB.*")});
        const double total = amt(RowNumber(sum, "TOT"));
        sum.Close();
        return total;
    };
    const std::pair<const char*, QString> kinds[] = {{"F", word}, {"DB", QStringLiteral("CRDB")}, {"TVA", QStringLiteral("TVA")}};
    for (const QString& p : periods) {
        for (const auto& [code, kindWord] : kinds) {
            const QString kind = QString::fromLatin1(code);
            const double s = called(kind, p, false);
            if (std::fabs(s) >= 0.01) {
                addLine(kind, QStringLiteral("ACOMPTE ") + kindWord + QStringLiteral(" - FACTURE ") + periodOfKey(p), 0, 0, -s);
                bases_[kind == QLatin1String("F") ? 0 : 3] -= s;
            }
            if (kind != QLatin1String("F"))
                continue;
            const double housing = called(kind, p, true);
            if (std::fabs(housing) >= 0.01) {
                addLine(kind, QStringLiteral("ACOMPTE LOYER HABITATION - FACTURE ") + periodOfKey(p), 0, 0, -housing);
                bases_[0] -= housing;
            }
        }
    }
}

void LeaseInvoiceRun::landTaxes(double divisor)
{
    // This recordset serves to add rows; the filter on NUM=0 keeps it from loading the existing
    // breakdowns.
    Recordset details = MainDb().OpenRecordset(QStringLiteral("SELECT * FROM DETAILIMPOT WHERE NUM=0"), platform::db::dbOpenDynaset);
    double total = 0;
    for (const LandTaxRow& row : lease_.landTax) {
        const CommuneLandTax tax = CalcImpotCommune(period_, lease_.Num(), row, divisor, uncomputed_);
        const double tenant = tax.TenantTotal();
        total += tenant;
        // Without a label the commune gets neither a line nor a breakdown.
        if (tax.label.isEmpty())
            continue;
        addLine(QStringLiteral("T"), QStringLiteral("TAXES LEGALES ") + tax.label, 0, 0, amt(tenant), row.revenu, tax.label);
        if (rates_[1] > 0)
            bases_[1] += tenant;
        // Must directly follow the commune's addLine: lastLine_ would otherwise point the
        // breakdown at another line.
        for (int k = 1; k <= kLandTaxKinds; ++k)
            AddDetailImpotLine(details, lastLine_, LandTaxKindLabel(k), tax.shares[size_t(k - 1)].tenant,
                               tax.shares[size_t(k - 1)].owner, k);
    }
    details.Close();
    const double adjustment = lease_.Number(QStringLiteral("MTAJUSTT"));
    if (std::fabs(adjustment) >= 0.01) {
        const QString lib = lease_.Text(QStringLiteral("LIBAJUSTT")).trimmed();
        addLine(QStringLiteral("T"), lib.isEmpty() ? QStringLiteral("AJUSTEMENT") : lib, 0, 0, adjustment);
        if (rates_[1] > 0)
            bases_[1] += adjustment;
    }
    const double share = lease_.Number(QStringLiteral("PRCJA"));
    const QString reliefEnd = monthKey(lease_.Date(QStringLiteral("DTFINJA")));
    // The relief runs through the month of DTFINJA included, or without end when that date is
    // empty. It is taken on the communes' total before the adjustment: a total of 400 at 50 %
    // gives a line of -200. The fee base is not reduced by it.
    if (share > 0 && (reliefEnd.isEmpty() || reliefEnd >= key_)) {
        const double relief = amt(total * share / 100);
        if (relief > 0)
            addLine(QStringLiteral("T"), QStringLiteral("DÉGRÈVEMENT JEUNE AGRICULTEUR"), -share / 100, total, -relief);
    }
}

void LeaseInvoiceRun::fees()
{
    static const char* const labels[] = {"HONORAIRES DE GESTION / FERMAGE", "HONORAIRES DE GESTION / TAXES FONCIERES", "",
                                         "HONORAIRES DE GESTION / TAXES"};
    const double tenantShare = lease_.Number(QStringLiteral("HONOLOC"));
    double total = 0;
    for (size_t k = 0; k < 4; ++k) {
        // The tenant bears the HONOLOC percentage of the fee: a base of 1000 at 5 % with a share
        // of 50 % gives 25, shown as 1000 at 2.5. A zero or negative base gives no line.
        const double fee = amt(bases_[k] * rates_[k] / 100 * tenantShare / 100);
        if (fee < 0.01)
            continue;
        addLine(QStringLiteral("H"), QString::fromLatin1(labels[k]), amt(bases_[k]), amt(tenantShare * rates_[k] / 100), fee);
        total += fee;
    }
    // This rate is a fraction, multiplied by 100 only for display, whereas vatRate_ is a
    // percentage.
    const double vat = ParseMt(ResolveTaxeVar(QStringLiteral("TVA"), ReadPref(Pref::DateComptable)));
    const double feeVat = amt(vat * total);
    if (feeVat >= 0.01)
        addLine(QStringLiteral("H"), QStringLiteral("TVA/HONORAIRES"), amt(total), amt(vat * 100), feeVat);
}

// Sums the entries that point at the call through NUMLF, limited to the tenant's account.
double LeaseInvoiceRun::paidOn(qint32 call) const
{
    Recordset rs = MainDb().OpenRecordset(QStringLiteral("SELECT SUM(MT) AS [TOT] FROM ECR WHERE NUMLF=? AND NUMCPT=?"),
                                          platform::db::dbOpenSnapshot, {call, qint32(lease_.Number(QStringLiteral("NUMLOC")))});
    const double total = amt(RowNumber(rs, "TOT"));
    rs.Close();
    return total;
}

void LeaseInvoiceRun::advancesReceived()
{
    // From the first month a year earlier, so that the advances of the year before count too.
    const QString first = FarmPeriodKey(year_.first);
    // With a year starting at "202401" the bound is "202301", and the strict comparison begins
    // with the period after it.
    for (const QString& p : callPeriods(QStringLiteral(">"), QString::number(first.left(4).toInt() - 1) + first.right(2))) {
        Recordset calls = MainDb().OpenRecordset(
            QStringLiteral("SELECT * FROM APPELSFERM WHERE NUMBAIL=? AND PERIODE=? AND CODE=? ORDER BY NUM"), platform::db::dbOpenDynaset,
            {lease_.Num(), p, QStringLiteral("A") + periodOfKey(p)});
        for (; !calls.Eof(); calls.MoveNext()) {
            const double received = paidOn(qint32(RowNumber(calls, "NUM")));
            const QString lib = RowText(calls, "LIB");
            EditRec(calls);
            // The call's amount is replaced by what was received, even when that is zero, so an
            // unpaid advance stops being owed and only money received is deducted.
            SetField(calls, QStringLiteral("MT"), received);
            UpdateRec(calls, false);
            if (std::fabs(received) >= 0.01)
                addLine(QStringLiteral("A"), lib, 0, 0, -received);
        }
        calls.Close();
    }
}

void LeaseInvoiceRun::Write()
{
    lines_ = MainDb().OpenRecordset(QStringLiteral("SELECT * FROM FACTFERM WHERE NUMBAIL=? AND PERIODE=?"),
                                    platform::db::dbOpenDynaset, {lease_.Num(), key_});
    readFeeRates();
    months_ = InvoicingMonths(int(lease_.Number(QStringLiteral("PERFACT"))), lease_.Text(QStringLiteral("MOISFACT")));
    divisor_ = months_.size();
    year_ = InvoicingYearWindow(months_, period_);
    const double month = platform::Val(period_.left(2));
    // Ranks count from 1, as fractionDivisor expects; 0 means the period's month is not an
    // invoicing month.
    int rank = 0;
    for (int k = 0; k < months_.size() && rank == 0; ++k) {
        if (platform::Val(months_[k]) == month)
            rank = k + 1;
    }
    // Nothing is written for such a month, but FactureBailFerm has already deleted any earlier
    // invoice of the period.
    if (rank == 0) {
        lines_.Close();
        return;
    }
    last_ = IsLastInvoicingPeriod(months_, period_);
    balance_ = last_ && prefNumber(166) == 0;
    const QString fractions = lease_.Text(QStringLiteral("FRACTION"));
    // The lease's fractions are left aside on the balance invoice, where the rent is not divided.
    if (lease_.Number(QStringLiteral("IFRAC")) == 1 && !fractions.trimmed().isEmpty() && !balance_)
        divisor_ = fractionDivisor(fractions, rank);
    vatRate_ = GetTauxTVADate(QString());

    // rentLines must come first, because rentTaxes computes duty and VAT from the rent it adds up.
    rentLines();
    rentTaxes();
    housingRent();
    if (balance_)
        advancesInvoiced();
    // With FACTIMPOT at 1 the whole year's land tax falls in one month: MOISIMPOT, or the last
    // invoicing month when that is zero. Otherwise it is divided even on the balance invoice,
    // since advancesInvoiced takes back only F, DB and TVA calls.
    if (lease_.Number(QStringLiteral("FACTIMPOT")) == 1) {
        double taxMonth = platform::Val(lease_.Text(QStringLiteral("MOISIMPOT")));
        if (taxMonth == 0)
            taxMonth = platform::Val(months_.last());
        if (taxMonth == month)
            landTaxes(1);
    } else {
        landTaxes(divisor_);
    }
    // Needs all the bases complete. The received advances and the last adjustment come after it,
    // so they carry no fee.
    fees();
    if (balance_)
        advancesReceived();
    const double third = lease_.Number(QStringLiteral("MTAJUSTHD"));
    if (std::fabs(third) >= 0.01) {
        const QString lib = lease_.Text(QStringLiteral("LIBAJUSTHD")).trimmed();
        addLine(QStringLiteral("HD"), lib.isEmpty() ? QStringLiteral("AJUSTEMENT") : lib, 0, 0, third);
    }
    lines_.Close();
}

} // namespace

void FactureBailFerm(qint32 lease, const QString& period, UncomputedCommuneList& uncomputed)
{
    if (period.trimmed().isEmpty())
        return;
    platform::db::RunInTransaction([&] {
        // Removing the old lines first makes invoicing a period again replace its invoice instead
        // of doubling it. If the lease cannot be read, the period ends up without an invoice.
        DeleteFactFerm(lease, period);
        if (const std::optional<FarmLease> read = ReadFarmLease(MainDb(), lease))
            LeaseInvoiceRun(*read, period, uncomputed).Write();
        // Runs again although DeleteFactFerm has already done so, because the calls must now
        // reflect the new lines.
        GenAppelsFerm(lease, period);
    });
}

} // namespace kvb::farm
