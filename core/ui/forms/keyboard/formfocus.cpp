#include "core/ui/forms/keyboard/formfocus.h"

#include "core/ui/forms/controls/objprops.h"
#include "platform/ui/windows/mainwindow.h"
#include "platform/ui/windows/window.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace kvb {

QWidget* ActiveForm()
{
    QWidget* active = QApplication::activeWindow();
    if (active == nullptr || active != platform::ui::MainWindow())
        return active;
    const auto* area = active->findChild<QMdiArea*>();
    if (area != nullptr && area->activeSubWindow() != nullptr && area->activeSubWindow()->widget() != nullptr)
        return area->activeSubWindow()->widget();
    return active;
}

QWidget* FormOf(QWidget& control)
{
    QWidget* widget = &control;
    while (widget->parentWidget() != nullptr && !widget->isWindow()
           && dynamic_cast<platform::ui::Window*>(widget) == nullptr)
        widget = widget->parentWidget();
    return widget;
}

void SetFocusIfActive(QWidget& control)
{
    QWidget* active = ActiveForm();
    if (active == nullptr)
        return;
    if (active == FormOf(control) || active == platform::ui::MainWindow())
        control.setFocus(Qt::OtherFocusReason);
}

void SetFocusSafe(QWidget& form)
{
    if (!VisibleProp(form))
        return;
    if (auto* sub = qobject_cast<QMdiSubWindow*>(form.parentWidget())) {
        if (QMdiArea* area = sub->mdiArea())
            area->setActiveSubWindow(sub);
    }
    form.window()->activateWindow();
}

void FocusMain()
{
    // A window shown modally keeps the keyboard: the main window brought forward would hide it.
    if (QWidget* modal = QApplication::activeModalWidget()) {
        modal->activateWindow();
        return;
    }
    if (QWidget* main = platform::ui::MainWindow())
        main->activateWindow();
}

void SelectAllText(QWidget& textControl)
{
    QLineEdit* line = qobject_cast<QLineEdit*>(&textControl);
    if (auto* combo = qobject_cast<QComboBox*>(&textControl))
        line = combo->lineEdit();
    if (line != nullptr) {
        line->setSelection(0, static_cast<int>(line->text().size()));
        return;
    }
    if (auto* rich = qobject_cast<QTextEdit*>(&textControl))
        rich->selectAll();
    else if (auto* plain = qobject_cast<QPlainTextEdit*>(&textControl))
        plain->selectAll();
    else if (auto* spin = qobject_cast<QAbstractSpinBox*>(&textControl))
        spin->selectAll();
}

} // namespace kvb
