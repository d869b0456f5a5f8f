#include "accounts/ui/lookupmenucommands.h"

#include "accounts/ui/accountwindows.h"
#include "accounts/ui/dpcn.h"
#include "accounts/ui/drechecr.h"
#include "accounts/ui/findcpt.h"
#include "accounts/ui/flistecpt.h"
#include "accounts/ui/fjlgen.h"

namespace kvb::accounts {

namespace {

constexpr int lookupmenuConsulterCompte = 0;
constexpr int lookupmenuJournaux = 7;
constexpr int lookupmenuRechercheEcritures = 8;
constexpr int lookupmenuPlanComptable = 21;
constexpr int lookupmenuOngletEcritures = 2;
constexpr int lookupmenuListesComptes = 2;

} // namespace

void RegisterLookupMenuCommands(MenuCommands& commands)
{
    // Neither the account creation nor the archive search is offered yet: their buttons stay hidden.
    commands.Add(QStringLiteral("MenuConsulte"), lookupmenuConsulterCompte, [](int) {
        const qint32 num = FindCpt(QString(), false, false);
        if (num > 0)
            OpenFicheCpt(num, 0, lookupmenuOngletEcritures, false, false);
    });
    commands.Add(QStringLiteral("MenuConsulte"), lookupmenuJournaux, [](int) { OpenFJlGen(); });
    commands.Add(QStringLiteral("MenuConsulte"), lookupmenuRechercheEcritures, [](int) { OpenDRechEcr(); });
    commands.Add(QStringLiteral("MenuConsulte"), lookupmenuPlanComptable, [](int) { ShowDPcn(); });
    commands.Add(QStringLiteral("MenuUtil"), lookupmenuListesComptes, [](int) { OpenFListeCPT(); });
}

} // namespace kvb::accounts
