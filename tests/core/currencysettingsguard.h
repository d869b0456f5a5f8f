// The program-wide currency settings a test changes, put back when the guard goes: the books kept
// in euros (the other currency the franc, its letter "F", its rate 1/6,55957) or in francs (the
// euro, "E", 6,55957), as the settings loader sets them for a mainland office.
#pragma once

#include "core/settings/globalsettings.h"

namespace kvbtest {

class CurrencySettingsGuard {
public:
    CurrencySettingsGuard() = default;
    CurrencySettingsGuard(const CurrencySettingsGuard&) = delete;
    CurrencySettingsGuard& operator=(const CurrencySettingsGuard&) = delete;
    ~CurrencySettingsGuard() { kvb::Settings() = kept_; }

    static void books(bool euros)
    {
        kvb::GlobalSettings& settings = kvb::Settings();
        settings.BookCurrency = euros ? QStringLiteral("EUR") : QStringLiteral("FRF");
        settings.OtherCurrency = euros ? QStringLiteral("FRF") : QStringLiteral("EUR");
        settings.OtherCurrencyLetter = euros ? QStringLiteral("F") : QStringLiteral("E");
        settings.CounterValueRate = euros ? 1 / 6.55957 : 6.55957;
    }

private:
    kvb::GlobalSettings kept_ = kvb::Settings();
};

} // namespace kvbtest
