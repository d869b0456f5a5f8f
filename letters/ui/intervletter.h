// The printer of a template letter merged for a person of INTERV into the open print job: through the RTF
// editor's window when it is loaded, through the rich-text letters window otherwise.
#pragma once

namespace kvb::letters {

void InstallIntervLetterPrinting();

} // namespace kvb::letters
