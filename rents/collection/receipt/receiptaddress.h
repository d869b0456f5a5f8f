// The address a receipt is made out to, chosen among the parties attached to the tenant account
// (guarantors and deposit payers named so; the beneficiaries of the interest levy left out) and
// the tenant's own address as loaded, last.
#pragma once

#include <QString>
#include <vector>

namespace kvb::rents {

struct ReceiptAddressItem {
    QString caption; // "&" doubled so that it shows in a menu
    QString tag;     // the five address lines, TAB-separated
};

struct ReceiptAddressMenu {
    bool separatorVisible = false;
    std::vector<ReceiptAddressItem> items;
};

// loadedAddress: sAdrChargee, the five fields each followed by a TAB.
ReceiptAddressMenu ReceiptAddressItems(qint32 tenant, const QString& loadedAddress);

} // namespace kvb::rents
