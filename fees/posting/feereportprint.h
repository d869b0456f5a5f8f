// The print of a "Report des taxes" run into the open job: the entries to be posted ("Ecritures
// portées en comptabilité"), then, on pages numbered from 1 again, the fee lines by account
// ("Ventilation des comptes mouvementés").
#pragma once

#include "fees/posting/feereportrows.h"

#include <vector>

namespace kvb {

void WriteFeeReportPrint(const FeeReportRun& run, const std::vector<FeeReportRow>& rows);

} // namespace kvb
