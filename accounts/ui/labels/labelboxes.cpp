#include "accounts/ui/labels/labelboxes.h"

#include <QLineEdit>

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

} // namespace kvb
