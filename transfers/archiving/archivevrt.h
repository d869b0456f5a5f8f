// The history of transfers: rows of VIREMENTS copied into VRTVALID once the CDC answered for
// good or the transfers were deleted.
#pragma once

#include "platform/vb/variant/variant.h"

#include <QList>
#include <QString>

namespace kvb {

// ArchiveVRT: the VIREMENTS rows the condition selects (its parameters bound in order) copied into
// VRTVALID in their order, in one statement, then their IBAN and BIC grouped by four and the
// land-registry beneficiaries marked; presumedOk 1 when they are archived as presumed OK. The
// rows stay in VIREMENTS for the caller to remove.
void ArchiveVRT(const QString& condition, const QList<platform::Variant>& parameters, int presumedOk);

} // namespace kvb
