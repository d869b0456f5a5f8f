// The printed list of the automatic labels: codes and texts, 56 rows a page under the report
// header, written as the current print job; the caller asks the print dialog before and sends the
// job where it answered after.
#pragma once

#include "accounts/labels/libautotable.h"

#include <vector>

namespace kvb {

// Opens, fills and closes the print job "Libellés automatiques" with the rows.
void PrintLibAutoList(const std::vector<LibAutoRow>& rows);

} // namespace kvb
