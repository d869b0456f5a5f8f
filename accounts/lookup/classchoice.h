// Which classes the class chooser offers: the captions of the main window's menu of new accounts
// ("Compte général...", "-", "4110 - Clients...") kept by the filter of its "INIT=" command.
#pragma once

#include <QStringList>

namespace kvb {

// filter: "ALL", "/NO41/", "/CCL41/", or codes framed by "/" ("/4119/Comp/") to leave out.
QStringList ChClasseItems(const QStringList& menuCaptions, const QString& filter);

// The answer for a chosen item: its first four characters ("Comp" for the general accounts).
QString ChClasseCode(const QString& item);

} // namespace kvb
