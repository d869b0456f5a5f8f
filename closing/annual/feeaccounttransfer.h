// The fee-income accounts of three old sub-accounts moved to their new numbers at each annual
// closing, once the carry-forward has emptied them: 706205xx to 706405xx, 706206xx to 706406xx and
// 706410xx to the first free number from 70640510.
#pragma once

#include <QString>

namespace kvb {

class ScopedProgress;

// The new number of an old fee account (the free-number search of 706410 accounts aside).
QString FeeAccountNewNumber(const QString& oldNumber);

// TransferCpt706: each old account's fee lines, templates (the templates folder and its
// "TARIF2016\" subfolder, each change recorded under the old number) and 2016-tariff projects
// name the new account, created with the old title when missing; the old account is deleted.
void TransferCpt706(ScopedProgress& progress);

} // namespace kvb
