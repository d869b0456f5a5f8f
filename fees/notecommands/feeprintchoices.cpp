#include "fees/notecommands/feeprintchoices.h"

namespace kvb {

FeePrintChoices InitCombo3(const QStringList& invoiceCombo, bool closed, bool summaryTicked)
{
    FeePrintChoices choices;
    if (invoiceCombo.size() > 1)
        choices.invoices << QStringLiteral("Tous les duplicatas");
    choices.invoices << invoiceCombo.mid(1);
    if (closed)
        choices.definitive = true;
    else
        choices.provisional = !summaryTicked;
    return choices;
}

} // namespace kvb
