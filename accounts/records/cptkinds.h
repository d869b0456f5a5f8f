// The kinds of CPT row and the class codes that have a role of their own in the account windows.
#pragma once

#include <QString>

namespace kvb {

// CPT.TYPE. A value below 0 shows as Normal.
enum class CptType { Normal = 0, Collectif = 1, Journal = 2 };

namespace cptclass {
// The classes of rent and farm-lease management: "****", a class no account has, while their
// module is off, so that their accounts are then handled as any client's.
const QString& RentTenants();
const QString& RentOwners();
const QString& FarmTenants();
const QString& FarmOwners();
inline const QString Clients = QStringLiteral("4110");
inline const QString ClientsRoot = QStringLiteral("4100");
inline const QString CdcClients = QStringLiteral("4119");
inline const QString IbanRequest = QStringLiteral("4610");
} // namespace cptclass

// Set at each opening of a year with the rent and farm-lease modules it found.
void UseRentFarmClasses(bool rentModule, bool farmModule);

// The four classes of rent and farm-lease management, shown in the window FCptG.
bool IsRentFarmClass(const QString& classCode);
// Classes beginning "46": opening their accounts needs the confidential-accounts right.
bool IsConfidentialClass(const QString& classCode);
// Classes beginning "41".
bool IsClientClass(const QString& classCode);

// The number part of an auxiliary account as the account window shows it: six digits, zero
// filled on the left (345 shows 000345).
QString SixDigitNumber(const QString& ncpt);

// The account number box of a card: NCPT as stored for a general account, else the class, "-"
// and the six-digit number.
QString CardNumberText(const QString& classe, const QString& ncpt);

} // namespace kvb
