// The pickers of the address boxes: a postcode or commune completed through the postcode dialog
// DCP, and a commune of birth through the dialog DCommuNaiss. With their database closed they
// show nothing and report no choice.
#pragma once

#include <QString>

namespace kvb {

// kind "CP" searches by postcode, any other kind by commune name. text is trimmed (the caller's
// too); an empty text searches nothing. -1 with postcode and commune filled when a row was
// found or chosen, else 0.
int PickCodePostal(const QString& kind, QString& text, QString& postcode, QString& commune);

// The postcode dialog shown with an empty list, for the user to search and choose. True with
// the chosen row's postcode and commune.
bool PickCpCommune(QString& postcode, QString& commune);

// DCommuNaiss's myFind: -1 when a commune of birth was found or chosen (the three filled), else 0.
int PickCommuNaiss(QString& department, QString& commune, QString& inseeCode, bool showAll);

} // namespace kvb
