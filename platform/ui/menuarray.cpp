#include "platform/ui/menuarray.h"

#include <QWidget>

namespace platform::ui {

namespace {
const QString menuSeparatorCaption = QStringLiteral("-");
}

MenuArray::MenuArray(const QString& name)
    : name_(name), items_([this](const QAction& model, int index) { return makeItem(model, index); })
{
}

QString MenuArray::Caption(int index) const
{
    const QAction& item = items_[index];
    return item.isSeparator() ? menuSeparatorCaption : item.text();
}

void MenuArray::SetCaption(int index, const QString& caption)
{
    QAction& item = items_[index];
    item.setSeparator(caption == menuSeparatorCaption);
    item.setText(caption);
}

void MenuArray::SetChecked(int index, bool checked)
{
    QAction& item = items_[index];
    if (checked)
        item.setCheckable(true);
    item.setChecked(checked);
}

QAction* MenuArray::makeItem(const QAction& model, int index) const
{
    auto* item = new QAction(model.text(), model.parent());
    item->setSeparator(model.isSeparator());
    item->setEnabled(model.isEnabled());
    item->setVisible(model.isVisible());
    item->setCheckable(model.isCheckable());

    const QAction* neighbour = nullptr; // the item of the nearest lower index
    for (int existing : items_.Indices()) {
        if (existing < index)
            neighbour = items_.Find(existing);
    }
    for (QObject* holder : model.associatedObjects()) {
        auto* menu = qobject_cast<QWidget*>(holder);
        if (menu == nullptr)
            continue;
        const QList<QAction*> actions = menu->actions();
        const qsizetype position = neighbour ? actions.indexOf(neighbour) + 1 : actions.indexOf(&model);
        QAction* before = position >= 0 && position < actions.size() ? actions[position] : nullptr;
        menu->insertAction(before, item);
    }
    return item;
}

} // namespace platform::ui
