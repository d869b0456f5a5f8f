/*
 * Holds the amount settings in a single in-memory state that the getters and setters share; a
 * setter's change is seen by the next getter call and is not stored anywhere else.
 */
#include "core/amountsettings.h"

namespace kvb {

namespace {

struct AmountSettingsState {
    QString amountFormat = QStringLiteral("##,###,###,##0.00");
    bool saisieDC = false;
    QString francCurrency = QStringLiteral("FRF");
};

// The state is built at first use, so its defaults are ready even for code running during static
// initialisation.
AmountSettingsState& amountSettingsState()
{
    static AmountSettingsState state;
    return state;
}

} // namespace

QString AmountFormat()
{
    return amountSettingsState().amountFormat;
}

void SetAmountFormat(const QString& format)
{
    amountSettingsState().amountFormat = format;
}

bool SaisieDC()
{
    return amountSettingsState().saisieDC;
}

void SetSaisieDC(bool on)
{
    amountSettingsState().saisieDC = on;
}

QString FrancCurrency()
{
    return amountSettingsState().francCurrency;
}

void SetFrancCurrency(const QString& currency)
{
    amountSettingsState().francCurrency = currency;
}

} // namespace kvb
