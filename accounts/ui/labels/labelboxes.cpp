#include "accounts/ui/labels/labelboxes.h"

#include <QLineEdit>
#include <QPlainTextEdit>

namespace kvb {

QString LineEditLabelBox::Text() const
{
    return box_.text();
}

void LineEditLabelBox::SetText(const QString& text)
{
    box_.setText(text);
}

void LineEditLabelBox::SetCaretAtEnd()
{
    box_.deselect();
    box_.setCursorPosition(int(box_.text().size()));
}

void LineEditLabelBox::SetFocus()
{
    box_.setFocus();
}

QString PlainTextLabelBox::Text() const
{
    return box_.toPlainText().replace(u'\n', QStringLiteral("\r\n"));
}

void PlainTextLabelBox::SetText(const QString& text)
{
    box_.setPlainText(QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

void PlainTextLabelBox::SetCaretAtEnd()
{
    box_.moveCursor(QTextCursor::End);
}

void PlainTextLabelBox::SetFocus()
{
    box_.setFocus();
}

} // namespace kvb
