#include "fees/notedialogs/salepanel.h"

#include "core/records/tariff/tariffarticlelists.h"
#include "platform/vb/variant/conversions.h"

namespace kvb {

QString SalePanelCaption(bool nouveauTarif, const QString& account, const QString& serie)
{
    QString tab5;
    if (!nouveauTarif || !account.startsWith(QStringLiteral("706201")) ||
        !GetArticleTab5(int(platform::Val(serie)), tab5))
        return QString();
    return QStringLiteral("Vente immobilière (n°") + tab5 + QStringLiteral(" du tableau 5)");
}

bool ApplySaleCombos(int typeCombo, int neufCombo, int negoCombo, StatSaleCodes& line)
{
    StatSaleCodes combos;
    SyncStatCombos(false, combos.type, typeCombo, combos.neuf, neufCombo, combos.nego, negoCombo);
    const bool changed = !(combos == line);
    line = combos;
    return changed;
}

} // namespace kvb
