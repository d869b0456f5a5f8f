#include "accounts/accountlist/accountlistflags.h"

namespace kvb {

namespace {

bool accountlistOpen = false;
bool accountlistAction = false;

} // namespace

bool ListeOuverte()
{
    return accountlistOpen;
}

void SetListeOuverte(bool open)
{
    accountlistOpen = open;
}

bool ListeAction()
{
    return accountlistAction;
}

void SetListeAction(bool running)
{
    accountlistAction = running;
}

AccountListEntryPoints& AccountListWindow()
{
    static AccountListEntryPoints entryPoints;
    return entryPoints;
}

AccountListActionRoutines& AccountListActions()
{
    static AccountListActionRoutines routines;
    return routines;
}

} // namespace kvb
