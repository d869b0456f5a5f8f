/*
 * Installs one event filter on the text boxes a window holds at the time of the call; it swallows
 * the keypad's decimal key press and inserts a comma instead.
 */
#include "farm/ui/references/keypadcomma.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace kvb::farm {

namespace {

class KeypadCommaFilter : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        auto* key = static_cast<QKeyEvent*>(event);
        const bool decimal = (key->modifiers() & Qt::KeypadModifier) && (key->key() == Qt::Key_Period || key->key() == Qt::Key_Comma);
        auto* box = qobject_cast<QLineEdit*>(watched);
        if (!decimal || box == nullptr)
            return false;
        // Inserting replaces any selected text, as typing would. Returning true afterwards keeps
        // the key's own character from being typed as well.
        box->insert(QStringLiteral(","));
        return true;
    }
};

} // namespace

void TypeKeypadComma(QWidget& window)
{
    // Parented to the window, the filter is deleted with it.
    auto* filter = new KeypadCommaFilter(&window);
    for (QLineEdit* box : window.findChildren<QLineEdit*>())
        box->installEventFilter(filter);
}

} // namespace kvb::farm
