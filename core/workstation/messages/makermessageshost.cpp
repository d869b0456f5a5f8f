#include "core/workstation/messages/makermessageshost.h"

namespace kvb {

namespace {

MakerMessagesHost*& makermessagesInstalled()
{
    static MakerMessagesHost* host = nullptr;
    return host;
}

} // namespace

void InstallMakerMessagesHost(MakerMessagesHost* host)
{
    makermessagesInstalled() = host;
}

MakerMessagesHost* InstalledMakerMessagesHost()
{
    return makermessagesInstalled();
}

} // namespace kvb
