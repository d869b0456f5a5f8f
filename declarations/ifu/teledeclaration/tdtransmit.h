// Handing a built teledeclaration file over for transmission: refused while too many records lack
// data, then the vintage check, the copy to the desktop under a dated name, and the year marked
// as declared in IFU_DATA.TXT for the annual reminder.
#pragma once

#include "declarations/ifu/teledeclaration/tdcheck.h"

#include <QDateTime>

namespace kvb {

// "YYYYMMDD-HHmmss - <kind><year>.txt".
QString TdDesktopName(const QString& kind, const QString& year, const QDateTime& when);

// Key "<kind>-DONE" = "1" in section "RCM<year>" of the office's IFU_DATA.TXT.
void MarkTdDone(const QString& kind, const QString& year);

enum class TdTransmission { Refused, Copied, CopyFailed, Empty };

// Command5 of the declaration tabs, messages titled "Télédéclaration <kind>". The year is marked
// after a copy and after an empty declaration, never after a refusal or a failed copy.
TdTransmission TransmitTdFile(const QString& kind, const QString& year, const QString& path, int detailCount, const TdCheck& check);

} // namespace kvb
