#include "entry/levies/ifuhistorylink.h"

namespace kvb {

namespace {

IfuHistoryLink& ifuhistorylinkInstalled()
{
    static IfuHistoryLink link;
    return link;
}

} // namespace

void InstallIfuHistoryLink(IfuHistoryLink link)
{
    ifuhistorylinkInstalled() = std::move(link);
}

const IfuHistoryLink& InstalledIfuHistoryLink()
{
    return ifuhistorylinkInstalled();
}

} // namespace kvb
