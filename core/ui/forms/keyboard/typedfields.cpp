#include "core/ui/forms/keyboard/typedfields.h"

#include "core/amounts/exercicedate.h"

#include <QLineEdit>

namespace kvb {

void UpperCaseTyping(QLineEdit& box)
{
    QObject::connect(&box, &QLineEdit::textEdited, &box, [&box](const QString& text) {
        if (text == text.toUpper())
            return;
        const int cursor = box.cursorPosition();
        box.setText(text.toUpper());
        box.setCursorPosition(cursor);
    });
}

void EmptyUnlessDateInExercice(QLineEdit& box)
{
    QString text = box.text();
    if (!text.trimmed().isEmpty() && !IsDateInExercice(text))
        text.clear();
    box.setText(text);
}

} // namespace kvb
