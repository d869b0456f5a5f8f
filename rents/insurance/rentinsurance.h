// The rental insurance covers of a lease and their monthly premiums, charged to the owner and
// passed on to the insurer's account: kind 1 basic ('impayés'), kind 2 optional
// ('détériorations'), kind 3 PASS-GRL. The first lot of the lease carries each cover's rate, start
// date and the parts of the rent its base is made of.
#pragma once

#include <QString>

namespace kvb {

// "Ass. garantie de base", "Ass. garantie optionnelle", "Ass. Pass-Grl" (kinds 1–3).
QString InsuranceLabel(int kind);
// The insurance account number of a kind, parameters 86, 87 and 92.
QString InsuranceAccountNumber(int kind);

// A number as the PASS-GRL label writes it: a decimal point, no thousands separator, no trailing
// zero nor a zero before the point, a leading blank when not negative (" 750", " .5", "-12.25").
QString InsurancePlainNumber(double value);

// The owner line's label: "<label> : <rate>% sur <base>", kind 3 "<label> : <rate>% sur ( R+ C+ D)".
QString InsurancePremiumLabel(int kind, double rate, double base, double rent, double charges, double duties);

// GetBaseASSU: the base of the cover for the lease when its start date allows it (whatever its
// rate), else 0.
double GetBaseASSU(qint32 lease, int kind);

// ComptaAssuBail: posts the lease's premiums of the accounting month, each kind as one whole
// under the posting lock (held by the caller or taken here). With check a kind already posted for
// that owner, lot and month is skipped. True when some line was written.
bool ComptaAssuBail(qint32 lease, bool check);

} // namespace kvb
