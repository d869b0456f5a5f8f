// Puts back, at the end of a test, the program-wide office settings that amounts, words and
// dates read, so that each test starts from the defaults whatever the previous one set.
#pragma once

#include "core/settings/amountsettings.h"
#include "core/settings/officearea.h"

namespace kvbtest {

class OfficeSettingsGuard {
public:
    OfficeSettingsGuard() = default;
    OfficeSettingsGuard(const OfficeSettingsGuard&) = delete;
    OfficeSettingsGuard& operator=(const OfficeSettingsGuard&) = delete;
    ~OfficeSettingsGuard()
    {
        kvb::SetAmountFormat(amountFormat_);
        kvb::SetSaisieDC(saisieDC_);
        kvb::SetFrancCurrency(francCurrency_);
        kvb::SetOfficePostcode(postcode_);
        kvb::SetEuroSwitchDate(euroSwitchDate_);
    }

    // An office of the CFP-franc area, as the settings loader sets it up.
    void cfpOffice()
    {
        kvb::SetOfficePostcode(QStringLiteral("98714"));
        kvb::SetAmountFormat(QStringLiteral("#,###,###,###,##0"));
        kvb::SetFrancCurrency(QStringLiteral("CFP"));
    }

private:
    QString amountFormat_ = kvb::AmountFormat();
    bool saisieDC_ = kvb::SaisieDC();
    QString francCurrency_ = kvb::FrancCurrency();
    QString postcode_ = kvb::OfficePostcode();
    QString euroSwitchDate_ = kvb::EuroSwitchDate();
};

} // namespace kvbtest
