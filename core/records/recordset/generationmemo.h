// Values worked out once while a numbered scope lasts (one tariff look-up, one run of letters):
// kept by key for the scope under way and forgotten when another begins; outside any scope
// (number 0) worked out each time, so that a change of the tables shows at once.
#pragma once

#include <QHash>
#include <QtGlobal>

namespace kvb {

template <typename Key, typename Value, quint64 (*Scope)()>
class GenerationMemo {
public:
    template <typename Make>
    Value Get(const Key& key, Make make)
    {
        const quint64 scope = Scope();
        if (scope == 0)
            return make();
        if (scope != scope_) {
            scope_ = scope;
            kept_.clear();
        }
        auto it = kept_.constFind(key);
        if (it == kept_.cend())
            it = kept_.insert(key, make());
        return it.value();
    }

private:
    quint64 scope_ = 0;
    QHash<Key, Value> kept_;
};

} // namespace kvb
