#include "core/dialogs/intervletterprinter.h"

namespace kvb {

namespace {

IntervLetterPrinter& intervletterInstalled()
{
    static IntervLetterPrinter printer;
    return printer;
}

} // namespace

void InstallIntervLetterPrinter(IntervLetterPrinter printer)
{
    intervletterInstalled() = std::move(printer);
}

void PrintIntervLetter(const IntervLetter& letter)
{
    if (intervletterInstalled())
        intervletterInstalled()(letter);
}

} // namespace kvb
