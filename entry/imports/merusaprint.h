// The printed list of a MERUSA file: 59 rows a page under the report header, the debit and credit
// totals carried at the foot of each full page and given after the last row.
#pragma once

#include "entry/imports/merusaimport.h"

#include <QString>

namespace kvb {

// Writes the pages into the open print job (between OpenPrintJob and ClosePrintJob).
void PrintMerusaList(const QString& title, const MerusaFile& file);

} // namespace kvb
