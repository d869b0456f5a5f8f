// How this program names itself and its EDI version to the maker's EDI component and to users.
#pragma once

#include <QString>

namespace kvb {

// The manufacturer identifier the maker issued for this program: KVB.INI [PARAM] EDI_MANUFACTURERID,
// default the issued one. Planète sends write it as [DEM] MANUFACTURERID; never log it.
QString GetEdiSoftwareId();

// The EDI version as users know it: "9.25" → "11.5", "9.2" → "11.0", "9.1" → "10.0", any other
// text unchanged.
QString MapEdiVersion(const QString& version);

// "EDI V" + the displayed version of Settings().EdiVersion + " / VORELI" + " /ANF"; publishes it as
// the EDI version label that the release text shows.
QString GetEdiVersionCaption();

} // namespace kvb
