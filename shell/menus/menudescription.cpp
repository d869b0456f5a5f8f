#include "shell/menus/menudescription.h"

namespace kvb {

namespace {

const QString menudescriptionCrLf = QStringLiteral("\r\n");

QString menudescriptionLine(const MenuItemDescription& item, int depth)
{
    QString caption = item.caption;
    if (depth > 0) {
        caption.remove(menudescriptionCrLf);
        caption.remove(QLatin1Char('\r'));
    }
    const auto flag = [](bool on) { return on ? QStringLiteral("1") : QStringLiteral("0"); };
    return QString(depth, QLatin1Char('_')) + caption + QStringLiteral("| ") + flag(item.visible) + QStringLiteral("| ") +
           flag(item.enabled) + QStringLiteral("| ") + item.name + QLatin1Char('(') + QString::number(item.index) +
           QLatin1Char(')');
}

} // namespace

QString ExportMenuBar(const MenuItemDescription& parent, const std::vector<MenuItemDescription>& items, int depth)
{
    QString text;
    for (const MenuItemDescription& item : items) {
        if (item.opensSubMenu) {
            text += menudescriptionCrLf + ExportMenuBar(item, item.subItems, depth + 1);
        } else {
            if (!text.isEmpty())
                text += menudescriptionCrLf;
            text += menudescriptionLine(item, depth);
        }
    }
    return menudescriptionLine(parent, depth - 1) + menudescriptionCrLf + text;
}

} // namespace kvb
