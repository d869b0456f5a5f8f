#include "core/ui/forms/navkeywiring.h"

#include "core/ui/forms/keystates.h"
#include "core/ui/forms/navkeys.h"
#include "platform/vb/strings.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace kvb {

NavKeyWiring::NavKeyWiring(QWidget& window, QObject* parent) : QObject(parent), window_(window)
{
}

bool NavKeyWiring::eventFilter(QObject* watched, QEvent* event)
{
    auto* control = qobject_cast<QWidget*>(watched);
    if (event->type() != QEvent::KeyPress || control == nullptr)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    // Keys without a VB key code (the minus sign, punctuation) have nothing for KeyDown to take:
    // only their typed character goes through KeyPress.
    const int vbKey = VbKeyCode(key->key());
    int keyCode = vbKey;
    const int shift = VbShiftState(key->modifiers());
    int keyAscii = key->text().isEmpty() ? 0 : platform::Asc(key->text());
    if (qobject_cast<QComboBox*>(control) != nullptr) {
        NavKeyDownCombo(window_, *control, keyCode, shift);
        if (keyCode != 0 || vbKey == 0)
            NavKeyPressCombo(window_, *control, keyAscii);
    } else if (qobject_cast<QLineEdit*>(control) != nullptr || qobject_cast<QPlainTextEdit*>(control) != nullptr) {
        NavKeyDownText(window_, *control, keyCode, shift);
        if (keyCode != 0 || vbKey == 0)
            NavKeyPressText(window_, *control, keyAscii);
    } else {
        NavKeyDownButton(window_, *control, keyCode, shift);
        if (keyCode != 0 || vbKey == 0)
            NavKeyPressButton(window_, *control, keyAscii);
    }
    const bool keyDownTookIt = vbKey != 0 && keyCode == 0;
    return keyDownTookIt || (!key->text().isEmpty() && keyAscii == 0);
}

} // namespace kvb
