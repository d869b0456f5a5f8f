#include "shell/ui/menus/menutag.h"

namespace kvb {

QString MenuTag(const platform::ui::MenuArray& menu, int index)
{
    return menu[index].data().toString();
}

void SetMenuTag(platform::ui::MenuArray& menu, int index, const QString& tag)
{
    menu[index].setData(tag);
}

} // namespace kvb
