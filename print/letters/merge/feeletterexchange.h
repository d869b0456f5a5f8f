// "COURRIER_TAXE.INI", beside the program ini: the print options the fee window leaves for the
// letter writer and the print dialog of a letter made from a fee note.
#pragma once

#include <QString>

namespace kvb {

// Its section.
inline const QString FeeLetterExchangeSection = QStringLiteral("COURRIER_TAXE");

// Its path on this workstation.
QString FeeLetterExchangeFile();

} // namespace kvb
