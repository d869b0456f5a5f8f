// One typed value of the CSN annual form, read by code ("L22", "L23", …) from table FICCSN.
#pragma once

#include <QString>

namespace kvb {

// TEXTE of the row whose LCODE is code in the open database; "" when there is none.
QString GetFicCsnText(const QString& code);

} // namespace kvb
