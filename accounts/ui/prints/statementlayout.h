// The choice between the two layouts of an account's print, asked before the account windows and
// the archive history print the movements of a client account.
#pragma once

namespace kvb {

enum class StatementLayout { Cancelled, Edition, Statement };

// The question dialog in its print-model form ("Impression", "Modèle d'impression": "Edition de
// compte" or "Relevé de compte", the second chosen beforehand when parameter 340 is 1).
StatementLayout AskStatementLayout();

} // namespace kvb
