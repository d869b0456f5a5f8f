// Opening a fee note from a list: refused while another workstation runs the day's closing; once
// the fee window shows the note, the client's oppositions and open tasks are offered first.
#pragma once

#include <QDate>

namespace kvb {

// False when the note was not opened (the closing holds the lock, or no fee window is installed).
bool OpenFeeNoteFromList(qint32 num, const QDate& today = QDate::currentDate());

} // namespace kvb
