// The addressee chosen in the letter question: six lines (name, three address lines, postcode
// and town, title), which the letter merge reads.
#pragma once

#include <QStringList>

namespace kvb {

struct ChosenAddresseeLines {
    QStringList lines;
    bool chosen = false;
};

ChosenAddresseeLines& ChosenAddressee();

} // namespace kvb
