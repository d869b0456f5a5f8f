// A letter template merged for a person of INTERV and printed into the print job already open,
// without a print dialog: the covering letter a yearly return sends each beneficiary. The letters
// install the printer; without them no letter is printed.
#pragma once

#include <QString>
#include <functional>

namespace kvb {

struct IntervLetter {
    QString templateName;   // of "Lettres-types", without ".rtf"
    qint32 numInterv = 0;
    QString mergeParameter; // e.g. "IFU=2025"
};

using IntervLetterPrinter = std::function<void(const IntervLetter&)>;
void InstallIntervLetterPrinter(IntervLetterPrinter printer);
void PrintIntervLetter(const IntervLetter& letter);

} // namespace kvb
