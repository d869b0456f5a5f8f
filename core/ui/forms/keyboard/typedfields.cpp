#include "core/ui/forms/keyboard/typedfields.h"

#include "core/amounts/exercicedate.h"
#include "core/settings/uppercaseentry.h"

#include <QKeyEvent>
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

bool TypeCapitalIfPref(QLineEdit& box, const QKeyEvent& key)
{
    if (key.text().size() != 1)
        return false;
    int typed = key.text().at(0).unicode();
    UCaseKeyIfPref(typed);
    if (typed == key.text().at(0).unicode())
        return false;
    box.insert(QString(QChar(typed)));
    return true;
}

void EmptyUnlessDateInExercice(QLineEdit& box)
{
    QString text = box.text();
    if (!text.trimmed().isEmpty() && !IsDateInExercice(text))
        text.clear();
    box.setText(text);
}

} // namespace kvb
