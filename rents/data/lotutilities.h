// Small shared operations on lots and leases: the first lot of a lease, the sums of other charges
// and of the year's charge provisions, the caption of a building type, the tax regimes offered,
// and whether the office has the office's own rent option.
#pragma once

#include "core/leases/ownerlots.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace kvb {

// NUMLOT of the lease's BAIL_LOT row of lowest NUM; 0 when the lease has no lot.
qint32 GetFirstLotBail(qint32 leaseNum);

// The sum of the amounts (third field) of the detail's lines holding at least two TABs, each
// brought to the amount format.
double SumChargesDetail(const QString& detail);

// The charge provisions posted this year on tenant account num: its lines paying a call line
// whose code begins with "C" and whose label does not name last year (the accounting date's
// year less one); lines of the former currency at the conversion rate.
double SumChargesAnnee(qint32 tenantNum);

// The LIB of building type num; "" when there is none.
QString GetLibTypeImm(qint32 num);

// The tax regimes in the order of their TYPEDB code: "Droit de bail", "TVA", "Sans taxe".
QStringList TaxeBailCaptions();

// True when the office name (parameter 1) holds the office keyword KVB.INI [PARAM] MOTETUDE,
// which is empty (no office) unless set.
bool IsEtudeOptionLoyer();

} // namespace kvb
