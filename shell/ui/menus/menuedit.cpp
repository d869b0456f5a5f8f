// The edit menu: cut, copy, paste, erase and select all on the text box or rich-text box that
// has the focus, in whichever window it is.
#include "shell/ui/mdimain.h"

#include "core/ui/forms/keyboard/formfocus.h"
#include "core/ui/forms/keyboard/sendkeys.h"
#include "core/ui/forms/keyboard/textboxtraits.h"
#include "core/ui/forms/keyboard/undotext.h"
#include "shell/menus/menutable.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextDocumentFragment>
#include <QTextEdit>

namespace kvb {

namespace {

QString menueditSelectedText(QWidget& control)
{
    if (auto* line = qobject_cast<QLineEdit*>(&control))
        return line->selectedText();
    if (auto* plain = qobject_cast<QPlainTextEdit*>(&control))
        return plain->textCursor().selection().toPlainText();
    return QString();
}

bool menueditHasSelection(QWidget& control)
{
    if (auto* rich = qobject_cast<QTextEdit*>(&control))
        return rich->textCursor().hasSelection();
    return BoxHasSelection(control);
}

// The text box's text becomes what comes before the selection, the pasted text and what follows
// it, with the caret after the pasted text.
void menueditPasteText(QWidget& control, const QString& pasted)
{
    if (auto* line = qobject_cast<QLineEdit*>(&control)) {
        const QString text = line->text();
        const int start = line->hasSelectedText() ? line->selectionStart() : line->cursorPosition();
        const int length = int(line->selectedText().size());
        line->setText(text.left(start) + pasted + text.mid(start + length));
        line->setCursorPosition(start + int(pasted.size()));
    } else if (auto* plain = qobject_cast<QPlainTextEdit*>(&control)) {
        QTextCursor cursor = plain->textCursor();
        cursor.insertText(pasted);
        plain->setTextCursor(cursor);
    }
}

} // namespace

void MDIMain::MenuEdit_Click(int index)
{
    QWidget* control = QApplication::focusWidget();
    if (control == nullptr)
        return;
    auto* rich = qobject_cast<QTextEdit*>(control);
    if (rich == nullptr && !IsTextBox(*control))
        return;
    QClipboard& clipboard = *QApplication::clipboard();
    switch (MenuEditItem(index)) {
    case MenuEditItem::Annuler:
        // Back to the text the box held when it took the focus. A rich-text box (a letter) takes
        // back its own last change: the kept text may be another box's, and the letter unsaved.
        if (rich != nullptr) {
            rich->undo();
        } else if (auto* line = qobject_cast<QLineEdit*>(control)) {
            line->setText(UndoText());
            SelectAllText(*control);
        } else if (auto* plain = qobject_cast<QPlainTextEdit*>(control)) {
            plain->setPlainText(UndoText());
            SelectAllText(*control);
        }
        break;
    case MenuEditItem::Couper:
        if (menueditHasSelection(*control)) {
            MenuEdit_Click(int(MenuEditItem::Copier));
            MenuEdit_Click(int(MenuEditItem::Effacer));
        }
        break;
    case MenuEditItem::Copier:
        if (!menueditHasSelection(*control))
            break;
        clipboard.clear();
        if (rich != nullptr)
            rich->copy();
        else
            clipboard.setText(menueditSelectedText(*control));
        break;
    case MenuEditItem::Coller:
        if (rich != nullptr)
            rich->paste();
        else
            menueditPasteText(*control, clipboard.text());
        break;
    case MenuEditItem::Effacer:
        if (menueditHasSelection(*control)) {
            const QWidget* active = QApplication::activeWindow();
            SendKeysCompat(active != nullptr ? active->windowTitle() : QString(), QStringLiteral("{BS}"), false);
        }
        break;
    case MenuEditItem::ToutSelectionner:
        SelectAllText(*control);
        break;
    }
}

} // namespace kvb
