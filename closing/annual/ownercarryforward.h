// The owners' accounts carried forward (rent owners 4112, farm-lease owners 4114): closed up to
// their last remittance, the charges and taxes kept back at the office carried lot by lot, the
// lines after the remittance kept in detail for the next statement.
#pragma once

#include "closing/annual/closingyear.h"

#include <QString>

namespace kvb {

// GetMtAGarderLot: what the owner's lines on the lot keep back at the office, up to the cut-off
// line (0: all), of charges (kind 1) or taxes (kind 2); old-currency lines converted.
double GetMtAGarderLot(qint32 owner, qint32 lot, qint32 cutOff, int kind);

// GetLotAdresse: the lot's building number and address, then " - " and its entrance, building,
// floor and door joined by "/" (nothing after an empty entrance); "" without building.
QString GetLotAdresse(qint32 lot);

// One owner account carried forward; its cut-off is its last remittance line (NUMECRVERSE) in a
// new calendar year, none otherwise.
void CarryForwardOwner(qint32 owner, const QString& classe, const QString& title, const ClosingYear& year);

} // namespace kvb
