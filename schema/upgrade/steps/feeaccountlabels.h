// A general account of the fee income given a new label by an upgrade step: the change is left in
// the books as a zero-amount entry line on journal 95, dated the accounting date.
#pragma once

#include "platform/vb/variant/variant.h"

#include <QString>

namespace kvb {

// The line "INTITULE "<current>" DEVIENT "<label>"" under the next ordinary entry number, then the
// account's label, opened again for entry and kept at the closing (CLOSAISIE and CLOSUP 0).
void RelabelFeeAccount(const platform::Variant& num, const QString& label);

} // namespace kvb
