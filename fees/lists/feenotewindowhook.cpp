#include "fees/lists/feenotewindowhook.h"

namespace kvb {

namespace {

FeeNoteWindowHook*& feenoteWindowHook()
{
    static FeeNoteWindowHook* hook = nullptr;
    return hook;
}

} // namespace

void InstallFeeNoteWindowHook(FeeNoteWindowHook* hook)
{
    feenoteWindowHook() = hook;
}

FeeNoteWindowHook* InstalledFeeNoteWindowHook()
{
    return feenoteWindowHook();
}

} // namespace kvb
