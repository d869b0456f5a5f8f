// What the one-second timer tells the user when its counts change: new transfer requests and
// electronic invoices waiting (told when the count rises, the last count kept also when it falls),
// and whether the main caption still shows the accounting date and day type in force.
#pragma once

#include <QString>

namespace kvb {

// The text to show for n transfer requests when the last count seen was lastSeen ("" when n did
// not rise); lastSeen becomes n.
QString TransferRequestNotice(int n, int& lastSeen, const QString& ediTitle);
QString InvoiceNotice(int n, int& lastSeen);

// The main caption shows another date than parameter 2, or another day type than parameter 349.
bool DayCaptionOutOfStep(const QString& mainCaption, const QString& accountingDate, const QString& dayType);

// The caption's mark of a simplified day.
inline const QString SimplifiedDayMark = QStringLiteral(" - Journée simplifiée");

} // namespace kvb
