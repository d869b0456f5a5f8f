// A group of fields that Enter and Tab walk in an order of their own, Shift+Tab and Escape back,
// instead of the window's tab order. Each field names the field it leads to either way; a field
// that cannot take the focus (disabled or hidden) is passed over by going on from it, and a
// field that leads nowhere keeps the focus.
#pragma once

#include <QObject>

#include <map>
#include <vector>

class QWidget;

namespace kvb {

class FieldCycle : public QObject {
public:
    explicit FieldCycle(QObject* parent);

    // from leads to next on Enter and Tab, to previous on Shift+Tab and Escape (nullptr: stays).
    void Link(QWidget& from, QWidget* next, QWidget* previous);
    // Each field of order leads to the following one and back to the one before it; the last
    // leads to wrapTo, the first back nowhere.
    void Chain(const std::vector<QWidget*>& order, QWidget* wrapTo);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Steps {
        QWidget* next = nullptr;
        QWidget* previous = nullptr;
    };
    void move(QWidget& from, bool forward) const;

    std::map<const QObject*, Steps> steps_;
};

} // namespace kvb
