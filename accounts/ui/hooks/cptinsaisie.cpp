/*
 * Holds one replaceable probe and puts the question to it.
 */
#include "accounts/ui/hooks/cptinsaisie.h"

namespace kvb {

namespace {

CptInSaisieProbe& cptinsaisieProbe()
{
    static CptInSaisieProbe probe;
    return probe;
}

} // namespace

void InstallCptInSaisie(CptInSaisieProbe probe)
{
    cptinsaisieProbe() = std::move(probe);
}

bool CptInSaisie(const QString& code)
{
    // Calling an empty std::function throws, so the probe is tested first.
    return cptinsaisieProbe() && cptinsaisieProbe()(code);
}

} // namespace kvb
