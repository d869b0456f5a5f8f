// The texts of the tariff decrees, shipped as PDF files under "Anx\#DocPdf\" of the program folder
// and opened with the desktop's reader from the help buttons of the fee windows.
#pragma once

#include <QStringList>

namespace kvb {

// The documents of a tariff, in the order they open: the 2016 and 2020 orders for the 2020 tariff,
// the 2016 order for the 2016 tariff, the 2007 amendment of the 1978 decree otherwise.
QStringList DecretPdfFiles(int millesime);

// Opens each document of the tariff; one that is missing or that no program opens is left unopened.
void OpenDecretPdf(int millesime);

// Opens the CSN's short commentary of the 2016 tariff, under "Anx\#DocPdf\" of the data folder,
// that the reduction evaluation links to; left unopened as above.
void OpenTarifCommentairePdf();

} // namespace kvb
