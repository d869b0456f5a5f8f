// The page header of the statistical reports sent to the profession's bodies ("ETAT
// STATISTIQUE"): the office's CSN and CRPCEN codes and SIREN, the software's name and version,
// the page number and the period, drawn into the job the caller opened.
#pragma once

#include <QString>

namespace kvb {

// page is increased first; from and to are "DD/MM/YYYY". Gives 6, the line the caller goes on
// at; the bold font is left active.
int PrintEtatStatHeader(int& page, const QString& from, const QString& to);

} // namespace kvb
