// Whether a lot is let at the working date, and the text that tells its occupancy.
#pragma once

#include <QString>

namespace kvb {

// IsLotVacant: the lot's latest lease (entry date after 01/01/1900; the first of equal dates).
// No lease: vacant, "VACANT". Otherwise the text is the lease number, " - " and its tenant's
// title; a lease ended before the working date leaves the lot vacant ("VACANT - " before the
// text), one ending later keeps it let ("VACANT LE " + the day after its end + " - " before it),
// one without end keeps it let.
bool IsLotVacant(qint32 lotNum, QString& text);

} // namespace kvb
