// A party record as one text, for the exchange files that pass a whole party.
#pragma once

#include <QString>

namespace kvb {

// Every field of the INTERV row numbered num, in the table's field order, as "FIELD=value"
// (values as GetField gives them), items separated by TAB; "" when there is no such party or
// no accounting database open.
QString GetIntervText(qint32 num);

} // namespace kvb
