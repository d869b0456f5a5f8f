// A text box opened over the current cell of a list of the account window (the oppositions, the
// co-owners): the grid editor of every in-place grid, whose changes mark the account modified.
#pragma once

#include "core/ui/forms/controls/gridcelleditor.h"
#include "platform/ui/controls/controlarray.h"

#include <QPushButton>

namespace kvb {

class FCpt;

class FlexGridEditor : public GridCellEditor {
    Q_OBJECT
public:
    FlexGridEditor(FCpt& window, QTableWidget& grid, const QString& editorName, int lastColumn);

protected:
    void MarkModified() override;

    FCpt& window_;
};

} // namespace kvb
