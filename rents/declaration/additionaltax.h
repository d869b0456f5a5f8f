// The additional tax on rents (T.A.) of a lot: due on the lots of the tax regimes 0 and 2 whose
// building was completed fifteen years or more before the reference year.
#pragma once

#include <QString>

namespace kvb {

// GetTauxTA: the rate (rent parameter "Taux Tx CRL") with the format "##0.00", or "0" when the
// lot owes none. typeDb: the lot's TYPEDB; completion: its DTACHEVE as "DD/MM/YYYY"; mode 1 takes
// the year of the accounting date as reference, any other the year of the working date.
QString GetTauxTA(int typeDb, const QString& completion, int mode);

// The same rule for a reference year and a CRL rate already read.
QString TauxTAOfYear(int typeDb, const QString& completion, int year, double rate);

// Whether the lot owes the tax in that reference year (the rate then applies, else "0").
bool OwesTauxTA(int typeDb, const QString& completion, int year);

// The rate as a lot owing the tax gets it: "##0.00".
QString TauxTAText(double rate);

} // namespace kvb
