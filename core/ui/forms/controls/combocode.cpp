#include "core/ui/forms/controls/combocode.h"

#include "core/dialogs/askvalue.h"

#include <QComboBox>

namespace kvb {

void SelectComboByCode(QComboBox& combo, const QString& code)
{
    QStringList items;
    for (int i = 0; i < combo.count(); ++i)
        items << combo.itemText(i);
    combo.setCurrentIndex(ComboIndexByCode(items, code));
}

} // namespace kvb
