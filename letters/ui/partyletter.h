// The printer of a template letter merged for a party into the open print job: through the RTF
// editor's window when it is loaded, through the rich-text letters window otherwise.
#pragma once

namespace kvb::letters {

void InstallPartyLetterPrinting();

} // namespace kvb::letters
