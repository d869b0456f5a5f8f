// The Tag of a menu entry, a free text its handler reads (the advance-entry sub-menus, the help
// documents). Kept in the item's data; "" until set.
#pragma once

#include "platform/ui/controls/menuarray.h"

#include <QString>

namespace kvb {

QString MenuTag(const platform::ui::MenuArray& menu, int index);
void SetMenuTag(platform::ui::MenuArray& menu, int index, const QString& tag);

} // namespace kvb
