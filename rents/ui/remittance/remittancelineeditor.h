// The cell editor of the remittance lines: a label of at most 40 characters, an amount of at most
// 9; Enter and Tab close it and go on to the next cell, Shift+Tab and Escape back to the one
// before, the typed text being taken either way.
#pragma once

#include <QStyledItemDelegate>

#include <functional>

namespace kvb {

class RemittanceLineEditor : public QStyledItemDelegate {
public:
    // moved: +1 on to the next cell, -1 back to the one before, once the cell is written.
    RemittanceLineEditor(QObject* parent, std::function<void(int)> moved);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

protected:
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    std::function<void(int)> moved_;
};

} // namespace kvb
