// The check of the account typed on a fee line.
#pragma once

#include <QString>

#include <functional>

namespace kvb {

// The account search the check runs (FindCpt): the NUM found, 0 when given up, below 0 when
// nothing was found.
using FeeAccountSearch = std::function<qint32(const QString& text)>;

// A final "X" or "Y" (a line to invoice later) is set aside for the search and put back on the
// account found. Valid: account becomes that account's NCPT and label its title without the
// words of parity ("IMPAIR", "PAIRE", ...) nor "()". Refused: message tells why ("" when the search
// was given up); an account not found is emptied.
bool VerifCptTaxe(QString& account, QString& label, QString& message, const FeeAccountSearch& findCpt);

} // namespace kvb
