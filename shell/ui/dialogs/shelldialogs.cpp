// DQuestDiv and DAlerteRouge, made fresh for each question and unloaded with it.
#include "shell/ui/dialogs/dalerterouge.h"
#include "shell/ui/dialogs/dquestdiv.h"

namespace kvb {

namespace {

// The window is unloaded as the routine that asked lets it go.
template <class W, class Interface>
std::unique_ptr<Interface> shelldialogsMake()
{
    struct Loaded : W {
        ~Loaded() override { W::Unload(); }
    };
    auto window = std::make_unique<Loaded>();
    window->Load();
    return window;
}

} // namespace

void InstallShellDialogs()
{
    InstallQuestionDialog([] { return shelldialogsMake<DQuestDiv, QuestionDialog>(); });
    InstallRedAlertDialog([] { return shelldialogsMake<DAlerteRouge, RedAlertDialog>(); });
}

} // namespace kvb
