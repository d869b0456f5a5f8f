#include "landregistry/ui/landregistrymenucommands.h"

#include "landregistry/ui/fptfact.h"

namespace kvb::landregistry {

namespace {

constexpr int landregistrymenuPointage = 13; // of the accounting menu
constexpr int landregistrymenuFactures = 55; // of the prints menu

} // namespace

void RegisterMenuCommands(MenuCommands& commands, const LandRegistryGate& gate)
{
    commands.Add(QStringLiteral("MenuCompta"), landregistrymenuPointage, [gate](int) { OpenFPtHypo(gate); });
    commands.Add(QStringLiteral("MenuEtat"), landregistrymenuFactures, [](int) { OpenFPtFact(); });
}

} // namespace kvb::landregistry
