#include "accounts/ui/account/accountmenucommands.h"

#include "accounts/card/cardaccess.h"
#include "accounts/records/classtable.h"
#include "accounts/records/cptkinds.h"
#include "accounts/ui/account/accountwindows.h"
#include "accounts/ui/tabs/cpthangingtabs.h"
#include "accounts/ui/account/fcpt.h"
#include "accounts/ui/labels/flibauto.h"
#include "accounts/ui/lookup/lookupmenucommands.h"
#include "core/commands/menurequests.h"
#include "core/text/strings/textclean.h"
#include "core/users/accessrights.h"

namespace kvb::accounts {

namespace {

constexpr int accountmenuComptesGeneraux = 4;
constexpr int accountmenuLibellesAutomatiques = 3;

} // namespace

QString ClassMenuCaption(int i)
{
    const ClassEntry& klass = ClassAt(i);
    QString name = LCaseKeepDo(klass.lib);
    if (!name.isEmpty())
        name[0] = name[0].toUpper();
    return klass.Code() + QStringLiteral(" - ") + name + QStringLiteral("...");
}

void RegisterMenuCommands(MenuCommands& commands)
{
    commands.Add(QStringLiteral("MenuConsulte"), accountmenuComptesGeneraux, [](int) {
        if (aFCpt().empty() || !VerifDroitAcces(accessfn::ComptesGeneraux))
            return;
        ShowFCpt(0);
    });
    commands.AddArray(QStringLiteral("MenuCptPart"), [](int k) {
        const int entry = k + 1;
        if (entry > ClassCount() || std::size_t(entry) >= aFCpt().size())
            return;
        InitFCptClasse(k);
        if (aFCpt()[std::size_t(entry)] == nullptr)
            return;
        if (IsConfidentialClass(aFCpt()[std::size_t(entry)]->Classe)
            && !VerifDroitAcces(accessfn::ComptesGeneraux))
            return;
        ShowFCpt(entry);
    });
    commands.Add(QStringLiteral("MenuUtil"), accountmenuLibellesAutomatiques, [](int) {
        FLibAuto window;
        window.Show(platform::ui::ShowMode::Modal);
        window.Unload();
    });
    RegisterLookupMenuCommands(commands);
    // "Paramètres généraux..." on their users page, for the task list that needs the users set up.
    InstallTaskUsersSetup([&commands] {
        PendingMenuRequests().parametersPage = 1;
        commands.Run(QStringLiteral("MenuCompta"), 31);
        PendingMenuRequests().parametersPage = 0;
    });
}

} // namespace kvb::accounts
