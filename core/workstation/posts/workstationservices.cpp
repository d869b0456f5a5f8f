#include "core/workstation/posts/workstationservices.h"

#include <QtGlobal>

namespace kvb {

namespace {

WorkstationServices*& workstationservicesInstalled()
{
    static WorkstationServices* services = nullptr;
    return services;
}

} // namespace

void InstallWorkstationServices(WorkstationServices* services)
{
    workstationservicesInstalled() = services;
}

WorkstationServices& InstalledWorkstationServices()
{
    WorkstationServices* services = workstationservicesInstalled();
    if (!services)
        qFatal("Les services du poste de travail (verrous, enregistrement) n'ont pas été installés au démarrage.");
    return *services;
}

} // namespace kvb
