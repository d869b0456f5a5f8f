// The INSEE code of a country, for the tax declarations of beneficiaries born abroad.
#pragma once

#include <QString>

namespace kvb {

// name: a country as the country lists show it, possibly followed by a remark in brackets
// ("ALLEMAGNE [RFA]"); non-breaking spaces count as blanks. The INSEE code of table PAYS of the
// postcode database, or "" when the country is unknown or the database closed.
QString GetPaysInsee(const QString& name);

} // namespace kvb
