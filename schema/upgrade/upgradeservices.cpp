#include "schema/upgrade/upgradeservices.h"

#include "platform/vb/error.h"

namespace kvb {

namespace {

LastNoEcrRoutine& upgradeservicesLastNoEcr()
{
    static LastNoEcrRoutine routine;
    return routine;
}

OpenArchDbRoutine& upgradeservicesOpenArchDb()
{
    static OpenArchDbRoutine routine;
    return routine;
}

} // namespace

void InstallLastNoEcr(LastNoEcrRoutine routine)
{
    upgradeservicesLastNoEcr() = std::move(routine);
}

qint32 UpgradeLastNoEcr(bool edi, const QString& dateBound, bool repair, platform::db::Database db)
{
    const LastNoEcrRoutine& routine = upgradeservicesLastNoEcr();
    if (!routine)
        throw platform::Error(5, QStringLiteral("Le dernier numéro d'écriture ne peut pas être lu : "
                                                "la numérotation des écritures n'est pas installée."));
    return routine(edi, dateBound, repair, db);
}

void InstallOpenArchDb(OpenArchDbRoutine routine)
{
    upgradeservicesOpenArchDb() = std::move(routine);
}

platform::db::Database UpgradeOpenArchDb()
{
    const OpenArchDbRoutine& routine = upgradeservicesOpenArchDb();
    if (!routine)
        throw platform::Error(5, QStringLiteral("L'archive des exercices précédents ne peut pas être ouverte : "
                                                "son ouverture n'est pas installée."));
    return routine();
}

} // namespace kvb
