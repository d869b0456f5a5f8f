// A new client account asked for by the transfer-request window: the card starts with the person
// or company of the request, its address, the reference of the notary and the matter.
#pragma once

#include <QString>

namespace kvb {

class FCpt;

// Fills the new card from the converted request at path; the card counts as changed.
void FillCardFromTransferRequest(FCpt& card, const QString& path);

} // namespace kvb
