#include "core/ui/forms/keyboard/undotext.h"

namespace kvb {

namespace {

QString& undotextKept()
{
    static QString text;
    return text;
}

} // namespace

void SetUndoText(const QString& text)
{
    undotextKept() = text;
}

QString UndoText()
{
    return undotextKept();
}

} // namespace kvb
