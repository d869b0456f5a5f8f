// What the printed aid shows of a column's building (or farm lease): its tenant and its address.
#pragma once

#include <QString>

namespace kvb {

struct DeclRfBuildingTexts {
    // The tenant text of the form: the single active tenant, "(voir annexe)" or empty.
    QString tenant;
    // The address of the form's heading.
    QString address;
    // The building line of the detail of operations.
    QString detail;
};

DeclRfBuildingTexts ReadDeclRfBuilding(qint32 building, qint32 owner, bool farm, int year);

// GetLocatairesImmRF: the tenant of the building's single lease active in the year, "(voir annexe)"
// when several are, empty when none. The owner's indivision stands in when the owner has no lease there.
QString GetLocatairesImmRF(qint32 building, qint32 owner, int year);

// The building's leases active in the year, as the tenants annex lists them ("Lot 3 (A 2) : NAME - Entré le : ...").
QStringList DeclRfActiveLeases(qint32 building, qint32 owner, int year);

} // namespace kvb
