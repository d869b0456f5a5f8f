#include "fees/ui/note/feehypocombo.h"

#include "fees/noteheader/feeregistries.h"

#include <QComboBox>

namespace kvb {

void FillHypoCombo(QComboBox& registry, QComboBox& month, const QString& deedDate)
{
    const QStringList registries = FeeMortgageRegistries();
    registry.clear();
    registry.addItems(registries);
    registry.setCurrentIndex(FeeDefaultRegistry(registries));
    month.clear();
    month.addItems(MoisTvaItems());
    month.setCurrentIndex(0);
    InitMoisTVA(month, deedDate);
}

void SelectHypo(QComboBox& registry, const QString& code)
{
    QStringList registries;
    for (int index = 0; index < registry.count(); ++index)
        registries << registry.itemText(index);
    int found = FeeRegistryOf(registries, code);
    if (found < 0) {
        registry.addItem(FeeUnknownRegistry(code));
        found = registry.count() - 1;
    }
    registry.setCurrentIndex(found);
}

void InitMoisTVA(QComboBox& month, const QString& deedDate)
{
    const int odd = FeeVatMonth(deedDate);
    if (odd >= 0)
        month.setCurrentIndex(odd);
}

} // namespace kvb
