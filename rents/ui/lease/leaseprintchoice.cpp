#include "rents/ui/lease/leaseprintchoice.h"

#include "core/dialogs/questiondialog.h"

namespace kvb {

LeasePrintChoice AskLeasePrint(std::span<const LeasePrintOption> options)
{
    QuestionDialog& dialog = LoadDQuestDiv();
    dialog.init(21, false);
    for (const LeasePrintOption& choice : options) {
        dialog.SetText(QString::fromLatin1(choice.option), QString::fromUtf8(choice.caption));
        dialog.SetVisible(QString::fromLatin1(choice.option), true);
    }
    dialog.SetText(QStringLiteral("Check7"), QStringLiteral("Baux soumis à TVA seulement"));
    dialog.SetVisible(QStringLiteral("Check7"), true);
    dialog.ShowModal();
    LeasePrintChoice chosen;
    if (dialog.retVal == 1) {
        for (const LeasePrintOption& choice : options) {
            if (dialog.Value(QString::fromLatin1(choice.option)))
                chosen.list = choice.list;
        }
    }
    chosen.taxedOnly = dialog.Value(QStringLiteral("Check7"));
    UnloadDQuestDiv();
    return chosen;
}

} // namespace kvb
