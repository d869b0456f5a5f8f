// One action of the fee computation (recomputing a note, loading its lines) reads the same tariff
// names and articles again and again; while a TariffLookupScope lives, each is read once. The next
// action reads the tables again, so a change of the tariff variables shows at once.
#pragma once

#include "core/records/prefnames.h"

#include <QHash>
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
class TariffMemo {
public:
    template <typename Read>
    T Get(const QString& key, Read read)
    {
        const quint64 generation = TariffLookupGeneration();
        if (generation == 0)
            return read();
        if (generation != generation_) {
            values_.clear();
            generation_ = generation;
        }
        const auto found = values_.constFind(key);
        if (found != values_.constEnd())
            return *found;
        T value = read();
        values_.insert(key, value);
        return value;
    }

private:
    quint64 generation_ = 0;
    QHash<QString, T> values_;
};

// ReadPref, read once for the scope alive: a recompute reads the same parameters at every line.
QString ReadPrefInScope(Pref num);

} // namespace kvb
