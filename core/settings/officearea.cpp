#include "core/settings/officearea.h"

#include "platform/vb/strings/strings.h"

namespace kvb {

namespace {

struct OfficeAreaState {
    QString postcode;
    QString euroSwitchDate;
};

OfficeAreaState& officeAreaState()
{
    static OfficeAreaState state;
    return state;
}

} // namespace

QString OfficePostcode()
{
    return officeAreaState().postcode;
}

void SetOfficePostcode(const QString& postcode)
{
    officeAreaState().postcode = platform::Trim(postcode);
}

QString EuroSwitchDate()
{
    return officeAreaState().euroSwitchDate;
}

void SetEuroSwitchDate(const QString& date)
{
    officeAreaState().euroSwitchDate = platform::Trim(date);
}

bool IsCfpArea()
{
    return OfficePostcode().startsWith(QLatin1String("98"));
}

bool IsSwitchedToEuro()
{
    return !EuroSwitchDate().isEmpty() && !IsCfpArea();
}

bool IsAlsaceMoselle()
{
    const QString department = OfficePostcode().left(2);
    return department == QLatin1String("68") || department == QLatin1String("67")
        || department == QLatin1String("57");
}

} // namespace kvb
