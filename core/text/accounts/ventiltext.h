// The alternative breakdown of a letter-cheque (LCR.VENTIL): five lines separated by CR, each a
// label, a TAB and an amount text; lines 1 to 4 are the breakdown, line 5 the instalment
// ("Fractionnement").
#pragma once

#include <QString>

#include <array>

namespace kvb {

struct VentilLines {
    std::array<QString, 5> labels;
    std::array<QString, 5> amounts;
};

// Cuts the text at CR into at most five lines and each line at its first TAB; what is missing
// reads as empty.
VentilLines ParseVentil(const QString& text);

// The five lines, empty ones included (a single TAB), no CR after the last.
QString WriteVentil(const VentilLines& lines);

} // namespace kvb
