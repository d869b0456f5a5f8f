// One action of the fee computation (recomputing a note, loading its lines) reads the same tariff
// names and articles again and again; while a TariffLookupScope lives, each is read once. The next
// action reads the tables again, so a change of the tariff variables shows at once.
#pragma once

#include "core/records/recordset/generationmemo.h"
#include "core/records/prefs/prefnames.h"

#include <QString>

namespace kvb {

class TariffLookupScope {
public:
    TariffLookupScope();
    ~TariffLookupScope();
    TariffLookupScope(const TariffLookupScope&) = delete;
    TariffLookupScope& operator=(const TariffLookupScope&) = delete;
};

// The outermost scope alive, numbered from 1; 0 when none is.
quint64 TariffLookupGeneration();

// Values kept for the scope alive, read again once it is gone.
template <typename T>
using TariffMemo = GenerationMemo<QString, T, TariffLookupGeneration>;

// ReadPref, read once for the scope alive: a recompute reads the same parameters at every line.
QString ReadPrefInScope(Pref num);

} // namespace kvb
