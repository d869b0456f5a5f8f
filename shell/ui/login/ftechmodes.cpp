#include "shell/ui/login/ftechmodes.h"

#include <QComboBox>

namespace kvb {

void FillInterventionModes(QComboBox& list)
{
    list.clear();
    list.addItem(QStringLiteral("par téléphone"), 11);
    list.addItem(QStringLiteral("par télémaintenance"), 12);
    list.addItem(QStringLiteral("sur site"), 17);
    list.setCurrentIndex(0);
}

} // namespace kvb
