/*
 * Limits the length typed in a cell and turns the leaving keys into three steps: commit, close,
 * move. Other keys keep the standard delegate's behaviour.
 */
#include "rents/ui/remittance/remittancelineeditor.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace kvb {

// moved must hold a callable, because eventFilter calls it without testing it.
RemittanceLineEditor::RemittanceLineEditor(QObject* parent, std::function<void(int)> moved)
    : QStyledItemDelegate(parent), moved_(std::move(moved))
{
}

QWidget* RemittanceLineEditor::createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
    if (auto* line = qobject_cast<QLineEdit*>(editor))
        line->setMaxLength(index.column() == 0 ? 40 : 9);
    return editor;
}

bool RemittanceLineEditor::eventFilter(QObject* object, QEvent* event)
{
    auto* editor = qobject_cast<QWidget*>(object);
    if (editor == nullptr || event->type() != QEvent::KeyPress)
        return QStyledItemDelegate::eventFilter(object, event);
    const auto* key = static_cast<const QKeyEvent*>(event);
    // Shift+Tab can arrive as Backtab or as Tab with the Shift modifier, so both are recognised.
    const bool back = key->key() == Qt::Key_Backtab || key->key() == Qt::Key_Escape
                      || (key->key() == Qt::Key_Tab && key->modifiers().testFlag(Qt::ShiftModifier));
    const bool on = !back && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter || key->key() == Qt::Key_Tab);
    if (!back && !on)
        return QStyledItemDelegate::eventFilter(object, event);
    // The text is committed before the editor closes, and moved_ runs last, so the next cell opens
    // on data already written.
    emit commitData(editor);
    emit closeEditor(editor, QAbstractItemDelegate::NoHint);
    moved_(back ? -1 : 1);
    return true;
}

} // namespace kvb
