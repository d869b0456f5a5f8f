#include "accounts/records/cptkinds.h"

#include "platform/vb/variant/conversions.h"
#include "platform/vb/strings/strings.h"

namespace kvb {

bool IsRentFarmClass(const QString& classCode)
{
    return classCode == cptclass::RentTenants || classCode == cptclass::RentOwners
           || classCode == cptclass::FarmTenants || classCode == cptclass::FarmOwners;
}

bool IsConfidentialClass(const QString& classCode)
{
    return classCode.startsWith(QLatin1String("46"));
}

bool IsClientClass(const QString& classCode)
{
    return classCode.startsWith(QLatin1String("41"));
}

QString SixDigitNumber(const QString& ncpt)
{
    // The number plus 1,000,000 keeps its last six characters.
    const qint64 shifted = qint64(platform::Val(ncpt)) + 1000000;
    return platform::Right(QString::number(shifted), 6);
}

QString CardNumberText(const QString& classe, const QString& ncpt)
{
    return classe.isEmpty() ? ncpt : classe + u'-' + SixDigitNumber(ncpt);
}

} // namespace kvb
