#include "fees/notedialogs/notequestions.h"

#include "core/amounts/amounts.h"
#include "core/dialogs/questiondialog.h"
#include "fees/notedialogs/sharedfee.h"

namespace kvb {

bool PervalModif(PervalDetails& details, const QString& noteNumber, const QString& deedDate, const QString& object)
{
    const PervalDetails proposed = details.date.isEmpty() ? PervalDetails{noteNumber, deedDate, object} : details;
    QuestionDialog& dialog = LoadDQuestDiv();
    dialog.InitPerval(proposed.noRep, proposed.date, proposed.desc);
    dialog.ShowModal();
    const bool confirmed = dialog.retVal == 1;
    if (confirmed) {
        details.noRep = dialog.Text(QStringLiteral("Text1(61)"));
        details.date = dialog.Text(QStringLiteral("Text1(62)"));
        details.desc = dialog.Text(QStringLiteral("Text1(63)"));
    }
    UnloadDQuestDiv();
    return confirmed;
}

bool AskEmolPartage(int tariff, const QString& deedDate, SharedFeeTexts& texts)
{
    SharedFeeDeedDate() = deedDate;
    QuestionDialog& dialog = LoadDQuestDiv();
    dialog.iQuelTarif = qint16(tariff);
    dialog.init(53, false);
    dialog.SetCaption(QStringLiteral("Emolument partagé"));
    if (tariff != 0) {
        dialog.SetText(QStringLiteral("Label1(91)"), QStringLiteral("Tarif"));
        dialog.SetMaxLength(QStringLiteral("Text1(80)"), 20);
        dialog.SetVisible(QStringLiteral("Text1(81)"), false);
    } else {
        dialog.SetEnabled(QStringLiteral("Text1(84)"), false);
    }
    dialog.SetText(QStringLiteral("Text1(78)"), texts.nature);
    dialog.SetText(QStringLiteral("Text1(79)"), texts.base);
    dialog.SetText(QStringLiteral("Text1(80)"), texts.series);
    dialog.SetText(QStringLiteral("Text1(81)"), texts.coefficient);
    dialog.SetText(QStringLiteral("Text1(82)"), texts.percentage);
    dialog.SetText(QStringLiteral("Text1(84)"), texts.fee);
    QString message;
    dialog.ValidControl(QStringLiteral("Text1(82)"), message);
    dialog.ShowModal();
    const bool confirmed = dialog.retVal == 1;
    if (confirmed) {
        texts.nature = dialog.Text(QStringLiteral("Text1(78)"));
        texts.base = dialog.Text(QStringLiteral("Text1(79)"));
        texts.series = dialog.Text(QStringLiteral("Text1(80)"));
        texts.coefficient = dialog.Text(QStringLiteral("Text1(81)"));
        texts.percentage = dialog.Text(QStringLiteral("Text1(82)"));
        const QString fee = dialog.Text(QStringLiteral("Text1(84)"));
        texts.fee = ParseMt(fee) == 0 ? QString() : fee;
    }
    UnloadDQuestDiv();
    return confirmed;
}

} // namespace kvb
