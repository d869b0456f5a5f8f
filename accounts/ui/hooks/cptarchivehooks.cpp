#include "accounts/ui/hooks/cptarchivehooks.h"

namespace kvb {

namespace {

CptArchiveHooks& cptarchivehooksInstalled()
{
    static CptArchiveHooks hooks;
    return hooks;
}

} // namespace

void InstallCptArchiveHooks(CptArchiveHooks hooks)
{
    cptarchivehooksInstalled() = std::move(hooks);
}

const CptArchiveHooks& InstalledCptArchiveHooks()
{
    return cptarchivehooksInstalled();
}

} // namespace kvb
