// The room of an entry box: the account and party windows refuse a key that would make the text
// wider than the box, less the 90 twips its right end keeps free.
#pragma once

#include <QLineEdit>

namespace kvb {

// A box not shown has no width of its own yet and takes any text.
bool FitsBox(const QLineEdit& box, const QString& text);

} // namespace kvb
