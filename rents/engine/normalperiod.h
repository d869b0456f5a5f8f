// The amounts of one full period of a lease without writing a call line: the normal period
// (rent, tax, CRL, charges, whose total the lease keeps as TOTNORMAL) and the preview of the
// indexation complement a call of a given period would carry.
#pragma once

#include "rents/data/leaserecord.h"

#include <QDate>
#include <QString>

namespace kvb {

struct NormalPeriod {
    double rent = 0;
    double tax = 0;
    double crl = 0;
    double charges = 0;
    QString rentLabel;
    QString taxLabel;
    QString crlLabel;
    QString chargesLabel;
};

// CalculLoyerLots: the normal amounts of the lease, the previous rent (LOYERANT) in place of
// LOYER with previousRent; the thresholds still look at LOYER. Answers the total in the amount
// format. When the lease has no lot or its first lot is missing, amounts is left as given and
// the total is theirs.
double CalculLoyerLots(const LeaseRecord& lease, NormalPeriod& amounts, bool previousRent);

struct ComplementPreview {
    double complement = 0;
    double tax = 0;
    double crl = 0;
    QString complementLabel;
    QString taxLabel;
    QString crlLabel;
};

// BuildLibAppel: the complement lines of the period start–end, headed by the lease's own rent
// label; all 0 and "" when the new rent covers the whole period. completion is the first lot's
// DTACHEVE ("DD/MM/YYYY").
ComplementPreview BuildLibAppel(const LeaseRecord& lease, const QString& completion, const QDate& start, const QDate& end);

} // namespace kvb
