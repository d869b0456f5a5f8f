// The seeded sequence the generator draws every choice from: the same seed gives the same office
// on every machine (the standard library's distributions are not the same everywhere).
#pragma once

#include <QtGlobal>

namespace kvb {

class DemoRandom {
public:
    explicit DemoRandom(quint64 seed) : state_(seed) {}

    // 0 to n - 1; n above 0.
    int Below(int n) { return int(Next() % quint64(n)); }
    // An amount in cents between low and high euros.
    double Amount(int low, int high) { return double(low * 100 + Below((high - low) * 100 + 1)) / 100.0; }

private:
    // SplitMix64.
    quint64 Next()
    {
        quint64 z = (state_ += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }

    quint64 state_;
};

} // namespace kvb
