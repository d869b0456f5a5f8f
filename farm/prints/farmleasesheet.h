// The record sheet of one farm lease ("Fiche de bail") drawn into the open print job: its parties
// with their addresses, dates and invoicing terms, rent lines, housing part, land tax by commune
// and parcels, the parcels continued on further pages past line 58.
#pragma once

#include <QtGlobal>

namespace kvb::farm {

// Draws lease num (BAILFERM.NUM); page counts the job's pages and goes up by each page begun.
// A lease that does not exist draws nothing.
void PrintFicheBailFerm(qint32 num, qint16& page);

// The print of the sheets, the print dialog asked first: "Fiche de bail" for lease num, "Liste des
// fiches de bail" for every farm lease (num 0) in lease-number order, only the taxed ones with
// taxedOnly.
void PrintFarmLeaseSheets(qint32 num, bool taxedOnly = false);

} // namespace kvb::farm
