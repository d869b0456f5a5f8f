// The maker's products, one sub-folder each under the data folder's "Msg\", where the maker's
// messages are dropped; the messages window lists them by label.
#pragma once

#include <QList>
#include <QString>

namespace kvb {

struct ProductFolder {
    QString Folder; // ends with "\"; "" for "Msg\" itself
    QString Label;
    int Tabs;       // tabs after the label so that a list lines up: 2 for short labels, 1 for long
};

// The ten products in their order.
const QList<ProductFolder>& ProductFolders();

// A product's label followed by its tabs.
QString ProductListLabel(const ProductFolder& product);

} // namespace kvb
