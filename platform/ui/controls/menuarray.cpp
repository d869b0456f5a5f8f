#include "platform/ui/controls/menuarray.h"

#include <QWidget>

namespace platform::ui {

namespace {

const QString menuSeparatorCaption = QStringLiteral("-");
// The check the program gave the item: a click must not change it, the program decides.
const char* const menuCheckedProperty = "menuArrayChecked";

// Qt ticks or unticks a checkable item as it is clicked, before the click is passed on; the tick
// is put back at once, so that the handler sees it as the program left it.
void menuKeepCheck(QAction* item)
{
    QObject::connect(item, &QAction::triggered, item,
                     [item] { item->setChecked(item->property(menuCheckedProperty).toBool()); });
}

} // namespace

MenuArray::MenuArray(const QString& name)
    : name_(name), items_([this](const QAction& model, int index) { return makeItem(model, index); })
{
}

QString MenuArray::Caption(int index) const
{
    const QAction& item = items_[index];
    return item.isSeparator() ? menuSeparatorCaption : item.text();
}

void MenuArray::Add(int index, QAction* item)
{
    items_.Add(index, item);
    item->setProperty(menuCheckedProperty, item->isChecked());
    menuKeepCheck(item);
}

void MenuArray::SetCaption(int index, const QString& caption)
{
    QAction& item = items_[index];
    const bool separator = caption == menuSeparatorCaption;
    item.setSeparator(separator);
    // Styles draw a separator's text beside its line.
    item.setText(separator ? QString() : caption);
}

void MenuArray::SetChecked(int index, bool checked)
{
    QAction& item = items_[index];
    if (checked)
        item.setCheckable(true);
    item.setProperty(menuCheckedProperty, checked);
    item.setChecked(checked);
}

QAction* MenuArray::makeItem(const QAction& model, int index) const
{
    auto* item = new QAction(model.text(), model.parent());
    item->setSeparator(model.isSeparator());
    item->setEnabled(model.isEnabled());
    item->setVisible(model.isVisible());
    item->setCheckable(model.isCheckable());
    item->setProperty(menuCheckedProperty, false);
    menuKeepCheck(item);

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
