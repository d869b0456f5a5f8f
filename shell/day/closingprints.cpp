#include "shell/day/closingprints.h"

namespace kvb {

namespace {

ClosingPrintEngine*& closingprintsEngine()
{
    static ClosingPrintEngine* engine = nullptr;
    return engine;
}

} // namespace

void InstallClosingPrintEngine(ClosingPrintEngine* engine)
{
    closingprintsEngine() = engine;
}

ClosingPrintEngine* InstalledClosingPrintEngine()
{
    return closingprintsEngine();
}

} // namespace kvb
