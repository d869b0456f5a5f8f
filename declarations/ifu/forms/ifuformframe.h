// What every page of the yearly IFU paper forms shares: the scanned form of "ANX\IFU\" and the
// anomaly lines at the top.
#pragma once

#include <QString>
#include <QtGlobal>

namespace kvb {

// The scanned form, 740 units wide from the page's left edge; nothing when it is not there.
void PrintIfuFormPicture(const QString& file);

// "CADRE '...' : " and the row's control text, unless the row is "OK".
void PrintIfuFormAnomalyLine(qint32 top, const QString& caption, const QString& control);

} // namespace kvb
