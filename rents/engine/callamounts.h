// The pieces the rent call and the normal-period amounts share: period texts, the annual rent the
// thresholds look at, the tax and the CRL on an amount, the indexation complement of a period,
// and the deposit and VAT rate a call reads.
#pragma once

#include "rents/data/leaserecord.h"

#include <QDate>
#include <QString>

namespace kvb {

// "DD.MM.YYYY - DD.MM.YYYY", or "MARS 2024" when the period is exactly one calendar month.
QString RentPeriodText(const QDate& start, const QDate& end);

// LOYER × 12 ÷ months per period, in the amount format (0 without months).
double AnnualRent(const LeaseRecord& lease);

// The tax on an amount by the lease's TYPEDB: duty above the duty's minimum annual rent (tax
// rounding), vatRate for a VAT lease (amount format only), DB for any other (tax rounding).
double TaxOnAmount(const LeaseRecord& lease, double base, double vatRate);

// The due code of the tax on the rent by TYPEDB: "DB" duty, "TVA" VAT, "T" any other tax.
QString RentTaxCode(int typeDb);

// The tenant's share of the CRL on an amount, when the annual rent reaches the CRL's minimum;
// completion is the first lot's DTACHEVE. CRL rounding.
double CrlOnAmount(const LeaseRecord& lease, double base, const QString& completion);

// The indexation complement of a period: the ratio of a reference span to the part of it the new
// rent covers (0 when no case applies) and the text of the days it covers. The rent call asks the
// previous period of a lease in arrears to end in the month of the period start; the preview
// does not.
struct ComplementSpan {
    double ratio = 0;
    QString periodText;
};
ComplementSpan ComplementOfPeriod(const LeaseRecord& lease, const QDate& start, const QDate& end, bool callRules);

// The complement for a ratio: (LOYER − LOYERANT) ÷ ratio, rent rounding; 0 for a ratio of 0.
double ComplementAmount(const LeaseRecord& lease, double ratio);

// The deposit of a lease from its CAUTION text: a "." third from the end is the decimal mark,
// any other a thousands mark.
double GetCautionBail(const QString& caution);

// The VAT rate in percent at a "DD/MM/YYYY" date; the working date's (rent settings) for "" or a
// text that is not a date.
double GetTauxTVADate(const QString& date);

} // namespace kvb
