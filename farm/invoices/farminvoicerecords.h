// The invoice of a farm lease for one period: its lines (FACTFERM), the breakdown of its land-tax
// lines (DETAILIMPOT), the leases and communes invoiced without land tax (FACTSANSTF), and the
// conversion of a lease's commodity rent into money. Periods are written "MM/YYYY"; the tables hold
// them as "YYYYMM".
#pragma once

#include "platform/db/recordset/recordset.h"

#include <QString>

namespace kvb::farm {

// "MM/YYYY" as the tables hold it: "YYYYMM".
QString FarmPeriodKey(const QString& period);

// Adds an invoice line (origin 1, label cut to 50) to the open FACTFERM recordset; answers its NUM.
qint32 AddFactFermLine(platform::db::Recordset rs, qint32 lease, const QString& period, const QString& code, const QString& lib,
                       double qt, double prix, double mt, double revCad, const QString& libCom);

// Adds the breakdown row of a land-tax line to the open DETAILIMPOT recordset; answers its NUM.
qint32 AddDetailImpotLine(platform::db::Recordset rs, qint32 numFact, const QString& lib, double partLoc, double partProp,
                          int ordre);

// Deletes the lease's invoice of the period with its breakdown and brings the period's calls up to
// date; all or nothing.
void DeleteFactFerm(qint32 lease, const QString& period);

// The communes whose rates were too old for a land-tax computation during one invoicing run:
// lines "lease NUM<tab>commune NUM" separated by a carriage return.
class UncomputedCommuneList {
public:
    void Clear() { text_.clear(); }
    void Append(qint32 lease, qint32 commune);
    bool IsEmpty() const { return text_.isEmpty(); }
    const QString& Text() const { return text_; }
    void SetText(const QString& text) { text_ = text; }

private:
    QString text_;
};

// Replaces the month's FACTSANSTF rows (of the lease, or of every lease with -1) by the list's
// pairs; lines without a tab are skipped. All or nothing.
void SetFactSansTF(qint32 lease, const QString& month, const UncomputedCommuneList& list);

// Converts the lease's commodity lines into one money line per department at the current prices,
// PERCONV set to the period. Lines it does not convert (money lines, a commodity whose row is
// missing) are carried over first, in their order. A lease without a commodity line is left as it
// is. All or nothing.
void CalculLoyerDenrees(qint32 lease, const QString& period);

} // namespace kvb::farm
