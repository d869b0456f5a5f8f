// A country's ISO code from its name, and its name from its INSEE code, over table PAYS of the
// postcode database, for the declarations that carry either form.
#pragma once

#include <QString>

namespace kvb {

// The ISO code of the country named exactly so (case and accents ignored), or "" when unknown or
// with the postcode database closed.
QString GetPaysIso(const QString& name);

// The name of the country of that INSEE code ("99109"), or "" when unknown or with the postcode
// database closed.
QString GetPaysFromInsee(const QString& code);

} // namespace kvb
