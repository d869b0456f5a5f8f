// The fonts that printed documents name (Arial, Courier New, Times New Roman, Tahoma) are not
// installed here: each is mapped to a free font with the same metrics, so that texts placed to
// the millimetre land where the layouts put them whatever the workstation's own font settings.
#pragma once

namespace kvb {

// Registers the substitutions with Qt once; every later call does nothing. Needs the
// application object. Renderers and readers of printed documents call it before their first
// font is chosen.
void InstallPrintFonts();

} // namespace kvb
