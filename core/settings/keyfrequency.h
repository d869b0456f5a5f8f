// How often keys were used on this workstation: counters in section FREQUENCE of KVB.INI.
#pragma once

#include <QString>

namespace kvb {

// Adds 1 to the key's counter.
void IncrementFrequence(const QString& key);

// The last of the tab-separated keys of list (trimmed, empty ones skipped) whose counter is above
// 0; "" when none.
QString GetLastFrequentKey(const QString& list);

} // namespace kvb
