#include "accounts/ui/prints/statementlayout.h"

#include "core/dialogs/questiondialog.h"
#include "core/records/prefs/prefs.h"
#include "platform/vb/variant/conversions.h"

namespace kvb {

namespace {

constexpr Pref statementlayoutPrefReleve = Pref(340); // "Imprimer le compte en mode relevé par défaut"

} // namespace

StatementLayout AskStatementLayout()
{
    QuestionDialog& dialog = LoadDQuestDiv();
    dialog.init(49, false);
    dialog.SetCaption(QStringLiteral("Impression"));
    dialog.SetText(QStringLiteral("Frame1(49)"), QStringLiteral("Modèle d'impression"));
    dialog.SetText(QStringLiteral("Option1(34)"), QStringLiteral("Edition de compte"));
    dialog.SetText(QStringLiteral("Option1(35)"), QStringLiteral("Relevé de compte"));
    dialog.SetVisible(QStringLiteral("Option1(39)"), false);
    const bool statementFirst = platform::Val(ReadPref(statementlayoutPrefReleve)) == 1;
    dialog.SetValue(statementFirst ? QStringLiteral("Option1(35)") : QStringLiteral("Option1(34)"), true);
    dialog.ShowModal();
    const bool accepted = dialog.retVal != 0;
    const bool statement = dialog.Value(QStringLiteral("Option1(35)"));
    UnloadDQuestDiv();
    if (!accepted)
        return StatementLayout::Cancelled;
    return statement ? StatementLayout::Statement : StatementLayout::Edition;
}

} // namespace kvb
