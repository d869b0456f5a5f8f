/*
 * Classifies accounts by class code and formats their numbers for display. The four rent and farm
 * classes live in one shared set that UseRentFarmClasses replaces, so IsRentFarmClass and the
 * cptclass accessors change their answers with the modules in use.
 */
#include "accounts/records/cptkinds.h"

#include "platform/vb/variant/conversions.h"
#include "platform/vb/strings/strings.h"

namespace kvb {

namespace {
// Filled by position in cptkindsClassesFor, so the order of the members must match the order of
// the values there.
struct RentFarmClasses {
    QString rentTenants;
    QString rentOwners;
    QString farmTenants;
    QString farmOwners;
};

// A module that is off gives its classes "****", a class no account has.
RentFarmClasses cptkindsClassesFor(bool rentModule, bool farmModule)
{
    const QString none = QStringLiteral("****");
    return {rentModule ? QStringLiteral("4111") : none, rentModule ? QStringLiteral("4112") : none,
            farmModule ? QStringLiteral("4113") : none, farmModule ? QStringLiteral("4114") : none};
}

RentFarmClasses& cptkindsClasses()
{
    // Both modules count as on until UseRentFarmClasses is first called.
    static RentFarmClasses classes = cptkindsClassesFor(true, true);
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
    cptkindsClasses() = cptkindsClassesFor(rentModule, farmModule);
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

// For 345, 1000345 gives "000345"; the added million supplies the leading zeros. A longer number
// loses its front digits: 1234567 gives "234567".
QString SixDigitNumber(const QString& ncpt)
{
    // The number plus 1,000,000 keeps its last six characters.
    const qint64 shifted = qint64(platform::Val(ncpt)) + 1000000;
    return platform::Right(QString::number(shifted), 6);
}

QString CardNumberText(const QString& classe, const QString& ncpt)
{
    // Class "4110" with number "345" gives "4110-000345"; an empty class marks a general account.
    return classe.isEmpty() ? ncpt : classe + u'-' + SixDigitNumber(ncpt);
}

} // namespace kvb
