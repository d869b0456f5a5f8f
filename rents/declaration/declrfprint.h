// "Aide à la déclaration de revenus fonciers": the print of the land-income aid of one owner or of
// every owner of the rent (or farm-lease) owners' class, in one print job.
#pragma once

#include <QString>

namespace kvb {

// PrintAideDeclRF: owner 0 for every owner of the class; detailed adds the detail of operations.
void PrintAideDeclRF(qint32 owner, bool detailed, bool farm);

// The summary pages of the anomalies (lines ended by CR LF): 60 lines a page, each page with its header.
void PrintDeclRfAnomalies(const QString& anomalies);

// The menus' entry: the question of mode 4 asks for the plain or the detailed aid, then every
// owner of the class is printed.
void AskAideDeclRF(bool farm);

} // namespace kvb
