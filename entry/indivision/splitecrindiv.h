// SplitEcrIndiv: every line of the given entries posted on an undivided owner account passes its
// amount on to the co-owners, each share as a new entry of two lines in journal 41 (co-owner's
// account, and the opposite on the undivided account), the last co-owner taking the remainder.
// Runs inside the caller's transaction; errors go to the caller.
#pragma once

#include <QString>

namespace kvb {

// entries: entry numbers joined by "/" (items that are not numbers of 1 or more are skipped).
// advance: the entries are advance lines (AVANCE 9) and so are the split lines, numbered in the
// advance band, without account totals. insuranceMode 1: the rental insurance postings, whose
// labels carry the insured base multiplied by the share.
void SplitEcrIndiv(const QString& entries, bool advance, int insuranceMode);

// The co-owner line's label in insurance mode: the base after "SUR" multiplied by the share.
QString IndivInsuranceLabel(const QString& label, const QString& codeLf, double share);

} // namespace kvb
