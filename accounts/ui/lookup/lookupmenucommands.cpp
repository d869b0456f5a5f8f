#include "accounts/ui/lookup/lookupmenucommands.h"

#include "accounts/accountlist/accountlistflags.h"
#include "accounts/ui/account/accountwindows.h"
#include "accounts/ui/search/dfindtiers.h"
#include "accounts/ui/lookup/dpcn.h"
#include "accounts/ui/lookup/drechecr.h"
#include "accounts/ui/search/findcpt.h"
#include "accounts/ui/selection/flistecpt.h"
#include "accounts/ui/directory/fltiers.h"
#include "accounts/ui/lookup/fjlgen.h"
#include "accounts/ui/account/newaccount.h"
#include "core/records/year/maindb.h"
#include "core/records/prefs/prefs.h"
#include "core/records/year/yearflags.h"
#include "platform/uiservices/dialogservice.h"

namespace kvb::accounts {

namespace {

constexpr int lookupmenuConsulterCompte = 0;
constexpr int lookupmenuJournaux = 7;
constexpr int lookupmenuRechercheEcritures = 8;
constexpr int lookupmenuPlanComptable = 21;
constexpr int lookupmenuAnnuaireTiers = 31;
constexpr int lookupmenuOngletEcritures = 2;
constexpr int lookupmenuListesComptes = 2;
constexpr int lookupmenuCreationCompte = 2;
// The account search's answer "Nouveau...".
constexpr qint32 findcptNouveau = -2;
// Its answer "Archives...".
constexpr qint32 findcptArchives = -3;

std::function<void()>& lookupmenuArchives()
{
    static std::function<void()> archives;
    return archives;
}

} // namespace

void InstallConsultArchives(std::function<void()> archives)
{
    lookupmenuArchives() = std::move(archives);
}

void ConsulterCompte()
{
    const std::function<void()>& archives = lookupmenuArchives();
    const bool showArchives = archives && ReadPref(Pref::ExerciceClotureSousWindows) == QLatin1String("1")
                              && !IsArchiveDatabase(MainDb().Name());
    const qint32 num = FindCpt(QString(), true, showArchives);
    if (num == findcptArchives && archives)
        archives();
    else if (num == findcptNouveau)
        NewAuxiliaryAccount();
    else if (num > 0)
        OpenFicheCpt(num, 0, lookupmenuOngletEcritures, false, false);
}

namespace {

// "Listes de comptes...", refused while the entry window types in advance.
void lookupmenuAccountLists()
{
    const AccountListActionRoutines& actions = AccountListActions();
    if (actions.AdvanceEntryOpen && actions.AdvanceEntryOpen()) {
        platform::ui::MsgBox(QStringLiteral("Veuillez quitter la saisie d'avance !"), platform::ui::vbInformation,
                             QStringLiteral("Listes de comptes..."));
        return;
    }
    OpenFListeCPT();
}

} // namespace

void RegisterLookupMenuCommands(MenuCommands& commands)
{
    commands.Add(QStringLiteral("MenuConsulte"), lookupmenuConsulterCompte, [](int) { ConsulterCompte(); });
    commands.Add(QStringLiteral("MenuConsulte"), lookupmenuCreationCompte, [](int) { NewAuxiliaryAccount(); });
    commands.Add(QStringLiteral("MenuConsulte"), lookupmenuJournaux, [](int) { OpenFJlGen(); });
    commands.Add(QStringLiteral("MenuConsulte"), lookupmenuRechercheEcritures, [](int) { OpenDRechEcr(); });
    commands.Add(QStringLiteral("MenuConsulte"), lookupmenuPlanComptable, [](int) { ShowDPcn(); });
    commands.Add(QStringLiteral("MenuConsulte"), lookupmenuAnnuaireTiers, [](int) { OpenFLTiers(); });
    // The lookups of third parties create one through the directory's window.
    InstallNewTiersWindow(NewTiersFromDirectory);
    commands.Add(QStringLiteral("MenuUtil"), lookupmenuListesComptes, [](int) { lookupmenuAccountLists(); });
}

} // namespace kvb::accounts
