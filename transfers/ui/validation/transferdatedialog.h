// The date dialog of the transfer validation ("Edition des Annexes" with its caption and prompt
// changed): the effective date of a VGM transfer, the next business day of the banks.
#pragma once

#include <QString>
#include <optional>

namespace kvb {

// The text confirmed, nothing when cancelled; the annex date the dialog normally edits is left as
// it was.
std::optional<QString> AskTransferDate(const QString& caption, const QString& label, const QString& proposed);

} // namespace kvb
