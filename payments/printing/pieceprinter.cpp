#include "payments/printing/pieceprinter.h"

namespace kvb {

namespace {

PiecePrinter* installedPrinter = nullptr;

} // namespace

void InstallPiecePrinter(PiecePrinter* printer)
{
    installedPrinter = printer;
}

PiecePrinter* InstalledPiecePrinter()
{
    return installedPrinter;
}

} // namespace kvb
