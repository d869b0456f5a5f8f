// The sale panel "Vente immobilière" as the fee windows hold it (PictStat): its caption Label8 and
// the three lists Combo5 of a property sale's codes, loaded from a line's codes and read back.
#pragma once

#include "fees/notedialogs/statcode.h"
#include "platform/ui/controls/controlarray.h"

#include <QComboBox>
#include <QWidget>

class QAbstractItemView;
class QLabel;

namespace kvb {

class SalePanelView : public QWidget {
    Q_OBJECT
public:
    explicit SalePanelView(QWidget* parent = nullptr);

    QLabel* Label8;
    platform::ui::ControlArray<QComboBox> Combo5; // 0 type, 1 new or old, 2 negotiation

    // The lists show the line's codes; the panel is disabled meanwhile, so that no choice is reported.
    void Load(const StatSaleCodes& codes);
    // The codes the lists show; true when they differ from line's, which then takes them.
    bool Apply(StatSaleCodes& line) const;
    // Shown with its caption under the grid's cell (a rectangle of its viewport), or above it when
    // the bottom of the panel's container would cut it.
    void ShowAt(const QString& caption, const QAbstractItemView& grid, const QRect& cell);

signals:
    // One of the lists was chosen by the user while the panel is enabled.
    void chosen();
};

} // namespace kvb
