// How the entry search puts a typed value in shape, by the kind its box carries.
#pragma once

#include <QString>

namespace kvb {

// The kinds of the search boxes (their Tag).
namespace entrysearchtag {
inline const QString Racine = QStringLiteral("RACINE");
inline const QString Piece = QStringLiteral("PIECE");
inline const QString Date = QStringLiteral("DATE");
inline const QString Mt = QStringLiteral("MT");
inline const QString Tol1 = QStringLiteral("TOL1");
inline const QString BenefIban = QStringLiteral("BENEF_IBAN");
} // namespace entrysearchtag

// The text rewritten for its kind; false when the value is refused (a root of 0). pieceWidth is
// the size of ECR.PIECE. Unreadable dates are emptied; kinds without a rule leave the text alone.
bool NormaliseEntrySearchValue(const QString& tag, QString& text, int pieceWidth);

} // namespace kvb
