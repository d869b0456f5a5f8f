// The next revision date of a lease: its last indexation plus its revision interval, pushed out
// of reach when the lease ends before it; recomputed for every lease at once by an upgrade step.
#pragma once

#include "platform/vb/variant/variant.h"

#include <QString>

namespace kvb {

// GetMoisRevision: 36 months for a lease of TYPEBAIL 2 (nine years, three-yearly revision), 12
// for every other type.
int GetMoisRevision(int typeBail);

// GetDateRevision: DTINDEX plus the revision interval as "DD/MM/YYYY"; "31/12/2100" when DTFIN is
// a date earlier than that; "" when DTINDEX is not a date.
QString GetDateRevision(const platform::Variant& dtIndex, const platform::Variant& dtFin, int typeBail);

// MajDateNextIndexAll: DTNEXTINDEX of every lease of the open database from GetDateRevision, Null
// when it gives none.
void MajDateNextIndexAll();

} // namespace kvb
