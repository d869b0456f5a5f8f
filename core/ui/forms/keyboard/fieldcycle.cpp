#include "core/ui/forms/keyboard/fieldcycle.h"

#include "core/ui/forms/keyboard/formfocus.h"

#include <QEvent>
#include <QKeyEvent>
#include <QWidget>

namespace kvb {

FieldCycle::FieldCycle(QObject* parent) : QObject(parent) {}

void FieldCycle::Link(QWidget& from, QWidget* next, QWidget* previous)
{
    if (steps_.find(&from) == steps_.end())
        from.installEventFilter(this);
    steps_[&from] = {next, previous};
}

void FieldCycle::Chain(const std::vector<QWidget*>& order, QWidget* wrapTo)
{
    for (std::size_t i = 0; i < order.size(); ++i)
        Link(*order[i], i + 1 < order.size() ? order[i + 1] : wrapTo, i > 0 ? order[i - 1] : nullptr);
}

void FieldCycle::move(QWidget& from, bool forward) const
{
    const auto stepFrom = [&](const QWidget* field) -> QWidget* {
        const auto known = steps_.find(field);
        if (known == steps_.end())
            return nullptr;
        return forward ? known->second.next : known->second.previous;
    };
    QWidget* target = stepFrom(&from);
    // Every field is passed at most once: a group whose every other field is closed keeps the focus.
    for (std::size_t passed = 0; target != nullptr && passed <= steps_.size(); ++passed) {
        if (target == &from)
            return;
        if (target->isEnabled() && target->isVisibleTo(target->window())) {
            target->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            SelectAllText(*target);
            return;
        }
        target = stepFrom(target);
    }
}

bool FieldCycle::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    const bool back = key->key() == Qt::Key_Backtab || (key->key() == Qt::Key_Tab && key->modifiers().testFlag(Qt::ShiftModifier));
    if (key->key() != Qt::Key_Tab && !back)
        return QObject::eventFilter(watched, event);
    move(*static_cast<QWidget*>(watched), !back);
    return true;
}

} // namespace kvb
