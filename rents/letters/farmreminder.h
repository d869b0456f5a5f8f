// LettreRelanceFerm: the reminder letter of a farm-lease tenant, its unsettled periods by lease
// in a detail table, merged from "Modèles fermages\" under the office letterhead.
#pragma once

#include "rents/letters/lease/rentletter.h"

namespace kvb {

// due: the total still owed is at least 0.01.
RentLetterResult LettreRelanceFerm(qint32 tenant, const QString& outputPath);

} // namespace kvb
