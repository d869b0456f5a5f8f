// The journals as the journal choice lists show them: "<JL> <LIB>" in code order.
#pragma once

#include <QStringList>

namespace kvb {

// One item per journal (CPT rows of TYPE 2) of the open database, ordered by JL.
QStringList JournalListItems();

} // namespace kvb
