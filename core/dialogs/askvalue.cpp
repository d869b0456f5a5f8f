#include "core/dialogs/askvalue.h"

#include "core/dialogs/questiondialog.h"
#include "core/records/prefs/prefs.h"
#include "platform/uiservices/dialogservice.h"
#include "platform/vb/variant/conversions.h"

#include <cmath>

namespace kvb {

namespace {

// The dialog is unloaded whichever way the question ends.
struct AskvalueUnload {
    ~AskvalueUnload() { UnloadDQuestDiv(); }
};

// The number typed under label, from 1 to last; 0 when cancelled or refused with refusal.
int askvaluePeriodNumber(const QString& caption, const QString& label, int last, const QString& refusal)
{
    const AskvalueUnload unload;
    QuestionDialog& dialog = LoadDQuestDiv();
    dialog.init(13, false);
    dialog.SetCaption(caption);
    dialog.SetText(QStringLiteral("Label1(28)"), label);
    dialog.SetText(QStringLiteral("Text1(25)"), QString());
    dialog.ShowModal();
    if (dialog.retVal != 1)
        return 0;
    const double typed = platform::Val(dialog.Text(QStringLiteral("Text1(25)")));
    if (typed >= 1 && typed <= last && typed == std::floor(typed))
        return int(typed);
    platform::ui::MsgBox(refusal, platform::ui::vbOKOnly, QStringLiteral("Impression impossible !"));
    return 0;
}

} // namespace

int AskMonthNumber(const QString& caption)
{
    return askvaluePeriodNumber(caption, QStringLiteral("Mois"), 12,
                                QStringLiteral("Le numéro de mois doit être compris entre 1 et 12."));
}

int AskQuarterNumber(const QString& caption)
{
    return askvaluePeriodNumber(caption, QStringLiteral("Trimestre"), 4,
                                QStringLiteral("Le numéro de trimestre doit être compris entre 1 et 4."));
}

platform::Variant AskOneValue(const QString& frameCaption, const QString& caption, const QString& initial)
{
    const AskvalueUnload unload;
    QuestionDialog& dialog = LoadDQuestDiv();
    dialog.init(16, false);
    dialog.SetCaption(caption);
    dialog.SetText(QStringLiteral("Frame1(16)"), frameCaption);
    dialog.SetText(QStringLiteral("Text1(26)"), initial);
    dialog.ShowModal();
    if (dialog.retVal != 1)
        return platform::Variant();
    return dialog.Text(QStringLiteral("Text1(26)"));
}

QString AskNotaireClercRef()
{
    const AskvalueUnload unload;
    QuestionDialog& dialog = LoadDQuestDiv();
    dialog.init(37, false);
    dialog.ShowModal();
    if (dialog.retVal == 0)
        return QString();
    QString reference = dialog.Text(QStringLiteral("List1(5)"));
    const QString clerk = dialog.Text(QStringLiteral("List1(6)"));
    if (!clerk.trimmed().isEmpty()) {
        if (!reference.isEmpty())
            reference += QLatin1Char('/');
        reference += clerk;
    }
    return reference;
}

bool AskStatCsnOptions(int& quarter, QString& text1, QString& text2, int& scope, bool& exportFlag)
{
    const AskvalueUnload unload;
    QuestionDialog& dialog = LoadDQuestDiv();
    const QString quarters = QStringLiteral("Combo1(1)");
    dialog.init(6, exportFlag);
    if (quarter > 0 && quarter <= dialog.ListItems(quarters).size())
        dialog.SetListIndex(quarters, quarter - 1);
    dialog.ShowModal();
    if (dialog.retVal != 1 && dialog.retVal != 2)
        return false;
    exportFlag = dialog.retVal == 2;
    quarter = int(platform::Val(dialog.Text(quarters).right(1)));
    text1 = dialog.Text(QStringLiteral("Text1(13)"));
    text2 = dialog.Text(QStringLiteral("Text1(14)"));
    if (dialog.Value(QStringLiteral("Option1(2)")))
        scope = 1;
    else if (dialog.Value(QStringLiteral("Option1(3)")))
        scope = 2;
    else
        scope = 0;
    return true;
}

int AskAlerteRouge(const QString& title, const QString& message, const QString& firstCaption)
{
    std::unique_ptr<RedAlertDialog> dialog = LoadDAlerteRouge();
    dialog->SetTexts(title, message);
    const int lines = dialog->MessageLines();
    // Only a message that wraps past five lines grows the dialog and renames its first button.
    if (lines > 5) {
        dialog->Grow(lines * 180 - 900);
        if (!firstCaption.isEmpty())
            dialog->SetFirstButtonCaption(firstCaption);
    }
    return dialog->ShowModal();
}

QString GetChronoOrder()
{
    return platform::Val(ReadPref(Pref::ChronologieInversee)) != 0 ? QStringLiteral("DESC") : QStringLiteral("ASC");
}

int ComboIndexByCode(const QStringList& items, const QString& code)
{
    int index = items.isEmpty() ? -1 : 0;
    const QString prefix = code + QLatin1Char(' ');
    for (int i = 0; i < items.size(); ++i) {
        if (items[i].startsWith(prefix))
            index = i;
    }
    return index;
}

} // namespace kvb
