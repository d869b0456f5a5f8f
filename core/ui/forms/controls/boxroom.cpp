#include "core/ui/forms/controls/boxroom.h"

#include "platform/uiservices/twips.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <QWidget>

namespace kvb {

bool FitsBox(const QWidget& box, const QString& text, int marginTwips)
{
    if (!box.isVisible())
        return true;
    const int room = box.contentsRect().width() - platform::ui::TwipsToPixelsX(marginTwips);
    return QFontMetrics(box.font()).horizontalAdvance(text) <= room;
}

QString CutToBox(const QWidget& box, QString text)
{
    while (!text.isEmpty() && !FitsBox(box, text))
        text.chop(1);
    return text;
}

QString TextAfterTyping(const QLineEdit& box, const QString& typed)
{
    QString text = box.text();
    if (box.hasSelectedText())
        return text.replace(box.selectionStart(), box.selectedText().size(), typed);
    return text.insert(box.cursorPosition(), typed);
}

void KeepTextWithinBox(QLineEdit& box)
{
    const QString kept = CutToBox(box, box.text());
    if (kept.size() == box.text().size())
        return;
    box.setText(kept);
    box.setCursorPosition(int(kept.size()));
}

} // namespace kvb
