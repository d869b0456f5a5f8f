#include "core/settings/amountsettings.h"

namespace kvb {

namespace {

struct AmountSettingsState {
    QString amountFormat = QStringLiteral("##,###,###,##0.00");
    QString amountFormatSigned = QStringLiteral("##,###,###,##0.00;-##,###,###,##0.00; ");
    QString amountFormatBlankZero = QStringLiteral("###,###,##0.00;;\\");
    bool saisieDC = false;
    QString francCurrency = QStringLiteral("FRF");
};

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

void SetAmountFormatsForArea(bool cfp)
{
    SetAmountFormat(cfp ? QStringLiteral("#,###,###,###,##0") : QStringLiteral("##,###,###,##0.00"));
    SetAmountFormatSigned(cfp ? QStringLiteral("#,###,###,###,##0;-#,###,###,###,##0; ")
                              : QStringLiteral("##,###,###,##0.00;-##,###,###,##0.00; "));
    SetAmountFormatBlankZero(cfp ? QStringLiteral("##,###,###,##0;;\\") : QStringLiteral("###,###,##0.00;;\\"));
}

QString AmountFormatSigned()
{
    return amountSettingsState().amountFormatSigned;
}

void SetAmountFormatSigned(const QString& format)
{
    amountSettingsState().amountFormatSigned = format;
}

QString AmountFormatBlankZero()
{
    return amountSettingsState().amountFormatBlankZero;
}

void SetAmountFormatBlankZero(const QString& format)
{
    amountSettingsState().amountFormatBlankZero = format;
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
