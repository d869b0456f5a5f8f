#include "accounts/records/cptkinds.h"

#include "platform/vb/variant/conversions.h"
#include "platform/vb/strings/strings.h"

namespace kvb {

namespace {
const QString cptkindsNoClass = QStringLiteral("****");
struct RentFarmClasses {
    QString rentTenants = QStringLiteral("4111");
    QString rentOwners = QStringLiteral("4112");
    QString farmTenants = QStringLiteral("4113");
    QString farmOwners = QStringLiteral("4114");
};
RentFarmClasses& cptkindsClasses()
{
    static RentFarmClasses classes;
    return classes;
}
} // namespace

namespace cptclass {
const QString& RentTenants() { return cptkindsClasses().rentTenants; }
const QString& RentOwners() { return cptkindsClasses().rentOwners; }
const QString& FarmTenants() { return cptkindsClasses().farmTenants; }
const QString& FarmOwners() { return cptkindsClasses().farmOwners; }
} // namespace cptclass

void UseRentFarmClasses(bool rentModule, bool farmModule)
{
    RentFarmClasses& classes = cptkindsClasses();
    classes.rentTenants = rentModule ? QStringLiteral("4111") : cptkindsNoClass;
    classes.rentOwners = rentModule ? QStringLiteral("4112") : cptkindsNoClass;
    classes.farmTenants = farmModule ? QStringLiteral("4113") : cptkindsNoClass;
    classes.farmOwners = farmModule ? QStringLiteral("4114") : cptkindsNoClass;
}

bool IsRentFarmClass(const QString& classCode)
{
    return classCode == cptclass::RentTenants() || classCode == cptclass::RentOwners()
           || classCode == cptclass::FarmTenants() || classCode == cptclass::FarmOwners();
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
