// What the lot window's pages and grids are made of: the pages, the pairs of options, the
// columns of the leases and charges grids, the list's query and its computed cells.
#pragma once

#include "platform/db/recordset/recordset.h"

#include <QString>

class QLineEdit;
class QTableWidget;

namespace kvb {

enum FLotTab {
    FLotTabGeneral = 0,
    FLotTabInsurance = 4,
    FLotTabLeases = 6,
    FLotTabCharges = 7,
    FLotTabDescription = 8,
    FLotTabNotes = 9,
    FLotTabCount = 10,
};

// The lots in number order with what their list shows of their building and owner; the record
// shown is read by itself.
extern const char* const FLotListQuery;

// The ten Oui/Non pairs: Option1(2k) "Oui" and Option1(2k + 1) "Non" of pair k, and its field.
int FLotOptionPairOf(int firstOption);
const char* FLotOptionField(int pair);
// Whether the pair is "Oui" on a new lot.
bool FLotOptionNewYes(int pair);

// "N°bail", "Locataire", "Entrée", "Départ" and the hidden tenant.
void SetLeaseGridColumns(QTableWidget& grid);
// "*", "Nature", "Montant", "Fraction", "Quotité récupérable".
void SetChargeGridColumns(QTableWidget& grid);

// "Immeuble": street and number, the lot's place between " - " and " -", the locality.
QString FLotListBuilding(const platform::db::Recordset& rs);
// "Propriétaire": class-number name, "" without an owner.
QString FLotListOwner(const platform::db::Recordset& rs);

// The automatic-label picker appending to box.
void FLotPickLibAuto(QLineEdit& box);

} // namespace kvb
