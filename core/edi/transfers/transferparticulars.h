// What a transfer row carries beside its bank details from CDCNet-EDI version 9.0 on (parameter
// 334): the payment type and nature, the ordering party and the ultimate beneficiary.
#pragma once

#include "core/text/accounts/lcrstring.h"

#include <QString>
#include <utility>
#include <vector>

namespace kvb {

// The VIREMENTS fields and their values; none before version 9.0, and only the filled ones, since
// these fields take no empty text (a detail not given stays Null).
std::vector<std::pair<QString, QString>> TransferParticulars(const PaymentDetails& details);

} // namespace kvb
