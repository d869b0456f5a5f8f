// What the template editor's cell editor lets through as it is typed: capitals on the account
// (and on a later tariff's article label) when the office types in capitals, and no text wider
// than its cell (the label, narrower than its column, is held to what the printed note shows).
#include "core/settings/uppercaseentry.h"
#include "fees/ui/templates/dcan.h"
#include "platform/uiservices/twips.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QLineEdit>

namespace kvb {

bool DCan::Text1_KeyPress(const QKeyEvent& key)
{
    if (key.text().size() != 1 || key.text()[0].unicode() < 32)
        return false;
    QChar typed = key.text()[0];
    const bool articleLabel = edit.col == int(CanCol::Tarif) && doc.kind == CanevasKind::Template && doc.Millesime() != 0;
    if (edit.col == int(CanCol::Compte) || articleLabel) {
        int code = typed.unicode();
        UCaseKeyIfPref(code);
        typed = QChar(code);
    }
    if (edit.col != int(CanCol::Tarif)) {
        const int limit = edit.col == int(CanCol::Nature) ? platform::ui::TwipsToPixelsX(3730) : Text1->width();
        QString text = Text1->text();
        if (Text1->hasSelectedText())
            text.replace(Text1->selectionStart(), Text1->selectedText().size(), typed);
        else
            text.insert(Text1->cursorPosition(), typed);
        if (QFontMetrics(font()).horizontalAdvance(text) > limit - platform::ui::TwipsToPixelsX(75))
            return true;
    }
    if (typed == key.text()[0])
        return false;
    Text1->insert(QString(typed));
    return true;
}

} // namespace kvb
