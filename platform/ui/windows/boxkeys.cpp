#include "platform/ui/windows/boxkeys.h"

#include "platform/ui/windows/window.h"

#include <QPushButton>
#include <QVariant>
#include <QWidget>

namespace platform::ui {

namespace {

constexpr const char* boxkeysReturn = "kvbReturnKey";
constexpr const char* boxkeysEscape = "kvbEscapeKey";
constexpr const char* boxkeysEscapeButton = "kvbEscapeButton";
constexpr const char* boxkeysKeypad = "kvbKeepsKeypadDecimal";

// The first widget at or above control, within its window, that declares the rule.
const QWidget* boxkeysDeclaring(const QWidget& control, const char* rule)
{
    for (const QWidget* widget = &control; widget != nullptr; widget = widget->parentWidget()) {
        if (widget->property(rule).isValid())
            return widget;
        if (widget->isWindow() || qobject_cast<const Window*>(widget) != nullptr)
            break;
    }
    return nullptr;
}

} // namespace

void SetReturnKey(QWidget& scope, ReturnKey key)
{
    scope.setProperty(boxkeysReturn, int(key));
}

void SetEscapeKey(QWidget& scope, EscapeKey key)
{
    scope.setProperty(boxkeysEscape, int(key));
}

void SetEscapeButton(QPushButton& button)
{
    button.setProperty(boxkeysEscapeButton, true);
}

bool DeclaredReturnKey(const QWidget& control, ReturnKey& key, bool& ownRule)
{
    const QWidget* declaring = boxkeysDeclaring(control, boxkeysReturn);
    if (declaring == nullptr)
        return false;
    key = ReturnKey(declaring->property(boxkeysReturn).toInt());
    ownRule = declaring == &control;
    return true;
}

bool DeclaredEscapeKey(const QWidget& control, EscapeKey& key)
{
    const QWidget* declaring = boxkeysDeclaring(control, boxkeysEscape);
    if (declaring == nullptr)
        return false;
    key = EscapeKey(declaring->property(boxkeysEscape).toInt());
    return true;
}

bool IsEscapeButton(const QPushButton& button)
{
    return button.property(boxkeysEscapeButton).toBool();
}

void KeepKeypadDecimal(QWidget& box, bool keeps)
{
    box.setProperty(boxkeysKeypad, keeps);
}

bool KeepsKeypadDecimal(const QWidget& box)
{
    return box.property(boxkeysKeypad).toBool();
}

} // namespace platform::ui
