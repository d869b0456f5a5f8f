#include "core/dialogs/partyletterprinter.h"

namespace kvb {

namespace {

PartyLetterPrinter& partyletterInstalled()
{
    static PartyLetterPrinter printer;
    return printer;
}

} // namespace

void InstallPartyLetterPrinter(PartyLetterPrinter printer)
{
    partyletterInstalled() = std::move(printer);
}

void PrintPartyLetter(const PartyLetter& letter)
{
    if (partyletterInstalled())
        partyletterInstalled()(letter);
}

} // namespace kvb
