#include "core/dialogs/questiondialog.h"

#include <utility>

namespace kvb {

namespace {

struct QuestiondialogState {
    QuestionDialogMaker maker;
    std::unique_ptr<QuestionDialog> loaded;
    RedAlertDialogMaker alertMaker;
};

QuestiondialogState& questiondialogState()
{
    static QuestiondialogState state;
    return state;
}

} // namespace

QuestionDialog& LoadDQuestDiv()
{
    QuestiondialogState& state = questiondialogState();
    if (!state.loaded) {
        if (!state.maker)
            qFatal("La fenêtre de questions n'a pas été installée au démarrage.");
        state.loaded = state.maker();
    }
    return *state.loaded;
}

void UnloadDQuestDiv()
{
    questiondialogState().loaded.reset();
}

QuestionDialogMaker InstallQuestionDialog(QuestionDialogMaker maker)
{
    UnloadDQuestDiv();
    return std::exchange(questiondialogState().maker, std::move(maker));
}

void InstallRedAlertDialog(RedAlertDialogMaker maker)
{
    questiondialogState().alertMaker = std::move(maker);
}

std::unique_ptr<RedAlertDialog> LoadDAlerteRouge()
{
    const RedAlertDialogMaker& maker = questiondialogState().alertMaker;
    if (!maker)
        qFatal("La fenêtre d'alerte n'a pas été installée au démarrage.");
    return maker();
}

} // namespace kvb
