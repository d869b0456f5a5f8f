// The label of a cancellation names the entry it cancels ("ANNUL. ECR. 12 DU 05/01/2024"); when
// advance entries are renumbered, that reference moves with them.
#pragma once

#include <QString>

namespace kvb {

// The label with its "ANNUL. ECR." reference shifted by shift; the label unchanged when it names
// no entry above 0. Text after the number is kept from its "DU" on (nothing without one).
QString ShiftCancelledEntryLabel(const QString& label, qint32 shift);

} // namespace kvb
