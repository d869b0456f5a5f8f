#include "core/ui/forms/keyboard/textboxtraits.h"

#include "platform/uiservices/twips.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextOption>

namespace kvb {

namespace {

const QLineEdit* textboxtraitsLine(const QWidget& control)
{
    const auto* line = qobject_cast<const QLineEdit*>(&control);
    if (line == nullptr || qobject_cast<const QComboBox*>(control.parentWidget()) != nullptr
        || qobject_cast<const QAbstractSpinBox*>(control.parentWidget()) != nullptr)
        return nullptr;
    return line;
}

// Horizontal alignment of a text box; 0 for any other control.
Qt::Alignment textboxtraitsAlignment(const QWidget& control)
{
    if (const QLineEdit* line = textboxtraitsLine(control))
        return line->alignment() & Qt::AlignHorizontal_Mask;
    if (const auto* plain = qobject_cast<const QPlainTextEdit*>(&control))
        return plain->document()->defaultTextOption().alignment() & Qt::AlignHorizontal_Mask;
    return {};
}

} // namespace

bool IsTextBox(const QWidget& control)
{
    return textboxtraitsLine(control) != nullptr || IsMultiLineBox(control);
}

bool IsMultiLineBox(const QWidget& control)
{
    return qobject_cast<const QPlainTextEdit*>(&control) != nullptr;
}

bool IsLeftAlignedBox(const QWidget& control)
{
    if (!IsTextBox(control))
        return false;
    const Qt::Alignment alignment = textboxtraitsAlignment(control);
    // A box given no alignment writes from the left.
    return alignment == Qt::Alignment() || (alignment & (Qt::AlignLeft | Qt::AlignJustify)) != 0;
}

bool IsRightAlignedBox(const QWidget& control)
{
    return (textboxtraitsAlignment(control) & Qt::AlignRight) != 0;
}

int BoxScrollBars(const QWidget& control)
{
    const auto* plain = qobject_cast<const QPlainTextEdit*>(&control);
    if (plain == nullptr)
        return 0;
    return (plain->horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff ? 1 : 0)
        + (plain->verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff ? 2 : 0);
}

int BoxHeightTwips(const QWidget& control)
{
    return platform::ui::PixelsToTwipsY(control.height());
}

QString BoxText(const QWidget& control)
{
    if (const QLineEdit* line = textboxtraitsLine(control))
        return line->text();
    if (const auto* plain = qobject_cast<const QPlainTextEdit*>(&control))
        return plain->toPlainText();
    if (const auto* combo = qobject_cast<const QComboBox*>(&control))
        return combo->currentText();
    return {};
}

void SetBoxText(QWidget& box, const QString& text)
{
    if (auto* line = qobject_cast<QLineEdit*>(&box))
        line->setText(text);
    else if (auto* plain = qobject_cast<QPlainTextEdit*>(&box))
        plain->setPlainText(text);
}

bool BoxHasSelection(const QWidget& box)
{
    if (const auto* line = qobject_cast<const QLineEdit*>(&box))
        return line->hasSelectedText();
    if (const auto* plain = qobject_cast<const QPlainTextEdit*>(&box))
        return plain->textCursor().hasSelection();
    return false;
}

} // namespace kvb
