// The check of the pieces of entry lines that carry a validated EDI transfer: the piece must stay
// the one recorded with the validation.
#pragma once

namespace kvb {

// Lists the lines of the accounting year whose piece differs from their validated transfer's,
// and on Yes gives them back that piece, clears their pointing date and makes the bank
// reconciliation reload them (parameter 5).
void VerifPiecesVrt();

} // namespace kvb
