/*
 * Holds one callback for the whole program; installing replaces the previous one, and offering
 * runs it only if set.
 */
#include "entry/posting/postedpiecesoffer.h"

namespace kvb {

namespace {

std::function<void()>& postedPiecesOffer()
{
    static std::function<void()> offer;
    return offer;
}

} // namespace

void InstallPostedPiecesOffer(std::function<void()> offer)
{
    postedPiecesOffer() = std::move(offer);
}

void OfferToPrintPostedPieces()
{
    if (postedPiecesOffer())
        postedPiecesOffer()();
}

} // namespace kvb
