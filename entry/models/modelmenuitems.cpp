#include "entry/models/modelmenuitems.h"

namespace kvb {

std::vector<ModelMenuItem> ModelMenuItems(const std::vector<ModelRecord>& models)
{
    const QString separator = QStringLiteral("-");
    std::vector<ModelMenuItem> items;
    items.push_back({1, separator, false, !models.empty(), 0});
    int index = 2;
    for (size_t m = 0; m < models.size() && m < ModelMenuLimit; ++m) {
        const ModelRecord& model = models[m];
        if (m > 0 && model.periodicite != models[m - 1].periodicite)
            items.push_back({index++, separator, false, true, 0});
        QString caption = model.nom;
        if (model.dtUtil.isValid()) {
            caption += QStringLiteral(" - Ecr. du ") + model.dtUtil.toString(QStringLiteral("dd.MM.yyyy"));
            if (model.dtUtilSys.isValid())
                caption += QStringLiteral(" (le ") + model.dtUtilSys.toString(QStringLiteral("dd.MM.yyyy")) + u')';
        }
        items.push_back({index++, caption, true, true, model.num});
    }
    return items;
}

} // namespace kvb
