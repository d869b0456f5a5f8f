// The printed list of the CDC interest distribution: the grid's rows under the report header,
// with their colours, and the total of the shares; also kept as a PDF in the VORELI records
// before a posting in the new-DO mode.
#pragma once

#include "entry/deposit/interest/cdcinterestgrid.h"

namespace kvb {

// The list's subtitle: "<from> - <to> - A répartir : <amount>" (dates DD.MM.YYYY).
QString CdcInterestSubtitle(const CdcInterestRequest& request);

// The rows in a new print job titled "Répartition des intérêts", closed and left for the caller
// to dispatch.
void PrintCdcInterest(const CdcInterestGrid& grid, const CdcInterestRequest& request);

// The list printed as "<data folder>EDI-LOG\VORELI\YYYYMMDD-hhmmss - REPART. INTERETS.PDF"
// (accounting date, time now), folder made when missing; answers the file's path.
QString WriteCdcInterestPdf(const CdcInterestGrid& grid, const CdcInterestRequest& request);

} // namespace kvb
