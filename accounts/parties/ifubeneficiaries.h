// What the parties of the client accounts need of the interest-levy work: the client account a
// consignment account (4119) shares its beneficiaries with, and the total of their shares.
#pragma once

#include <QString>

namespace kvb {

// The one open client account (class 41…, not 4119) with the title of account numCpt, narrowed to
// those of its file reference when several; 0 when none, -2 when several remain.
qint32 FindTwinClientCpt(qint32 numCpt);

// The total of the shares of the beneficiaries linked to account numCpt, in percent, each share
// read as a formula; count receives how many beneficiaries there are.
double GetIfuSharesTotal(qint32 numCpt, int& count);

} // namespace kvb
