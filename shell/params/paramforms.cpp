#include "shell/params/paramforms.h"

#include "core/amounts/amounts.h"
#include "core/settings/amountsettings.h"
#include "platform/vb/variant/conversions.h"
#include "platform/vb/format/format.h"

namespace kvb {

QString ParamShownValue(ParamLoad form, const QString& stored)
{
    const double number = platform::Val(stored.trimmed());
    switch (form) {
    case ParamLoad::Amount:
        return FormatNum(ParseMt(stored), AmountFormat());
    case ParamLoad::Index:
        return QString::number(int(number));
    case ParamLoad::Check:
        return number == 1 ? QStringLiteral("1") : QStringLiteral("0");
    case ParamLoad::TwoDigits:
        return platform::Format(number, QStringLiteral("00"));
    case ParamLoad::Rate:
        return ParamRateText(stored);
    case ParamLoad::Trimmed:
        return stored.trimmed();
    case ParamLoad::Text:
        break;
    }
    return stored;
}

QString ParamStoredValue(ParamSave form, const QString& shown)
{
    switch (form) {
    case ParamSave::Trimmed:
        return shown.trimmed();
    case ParamSave::Number:
        return QString::number(ParseMt(shown), 'g', 15);
    case ParamSave::Index:
    case ParamSave::Check:
    case ParamSave::Text:
        break;
    }
    return shown;
}

QString ParamAmountText(const QString& typed)
{
    return FormatNum(ParseMt(typed), AmountFormat());
}

QString ParamRateText(const QString& typed)
{
    return FormatNum(ParseMt(typed), QStringLiteral("##0.00"));
}

} // namespace kvb
