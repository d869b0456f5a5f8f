#include "platform/ui/controls/textboxstart.h"

#include <QLineEdit>

namespace platform::ui {

namespace {

const char* const textboxstartDone = "kvbTextFromStart";

} // namespace

void ShowTextFromStart(QLineEdit& box)
{
    if (box.property(textboxstartDone).toBool())
        return;
    box.setProperty(textboxstartDone, true);
    QObject::connect(&box, &QLineEdit::textChanged, &box, [&box] {
        // What the user types keeps the cursor where the typing leaves it.
        if (!box.hasFocus())
            box.setCursorPosition(0);
    });
}

} // namespace platform::ui
