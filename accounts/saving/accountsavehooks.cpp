#include "accounts/saving/accountsavehooks.h"

namespace kvb {

namespace {

AccountSaveHooks& accountsavehooksInstance()
{
    static AccountSaveHooks hooks;
    return hooks;
}

} // namespace

void InstallAccountSaveHooks(const AccountSaveHooks& hooks)
{
    accountsavehooksInstance() = hooks;
}

const AccountSaveHooks& AccountSaveHooksInstalled()
{
    return accountsavehooksInstance();
}

} // namespace kvb
