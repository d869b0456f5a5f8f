/*
 * Keeps a single process-wide callback that installing overwrites and offering calls, doing
 * nothing while it is empty.
 */
#include "entry/posting/printoffer.h"

namespace kvb {

namespace {

std::function<void()>& printOffer()
{
    static std::function<void()> offer;
    return offer;
}

} // namespace

void InstallPrintOfferAfterPosting(std::function<void()> offer)
{
    printOffer() = std::move(offer);
}

void OfferToPrintAfterPosting()
{
    if (printOffer())
        printOffer()();
}

} // namespace kvb
