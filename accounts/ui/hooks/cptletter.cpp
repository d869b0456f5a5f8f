/*
 * Keeps the letter starter in a function-local static, empty until installed; a later installation
 * replaces the earlier one.
 */
#include "accounts/ui/hooks/cptletter.h"

namespace kvb {

namespace {

CptLetterStarter& cptletterStarter()
{
    static CptLetterStarter starter;
    return starter;
}

} // namespace

void InstallCptLetterStarter(CptLetterStarter starter)
{
    cptletterStarter() = std::move(starter);
}

const CptLetterStarter& InstalledCptLetterStarter()
{
    return cptletterStarter();
}

} // namespace kvb
