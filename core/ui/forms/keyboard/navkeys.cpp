#include "core/ui/forms/keyboard/navkeys.h"

#include "core/settings/uppercaseentry.h"
#include "core/ui/forms/controls/boxroom.h"
#include "core/ui/forms/controls/controlprops.h"
#include "core/ui/forms/keyboard/focusmove.h"
#include "core/ui/forms/keyboard/formfocus.h"
#include "core/ui/forms/keyboard/keystates.h"
#include "core/ui/forms/controls/saisieincorrecte.h"
#include "core/ui/forms/keyboard/textboxtraits.h"
#include "platform/uiservices/dialogservice.h"
#include "platform/uiservices/doevents.h"
#include "platform/vb/variant/error.h"
#include "platform/vb/strings/strings.h"

#include <QTimer>
#include <QWidget>

namespace kvb {

namespace {

NavForm& navkeysForm(QWidget& window)
{
    auto* form = dynamic_cast<NavForm*>(&window);
    if (form == nullptr)
        platform::Raise(438, QStringLiteral("Propriété ou méthode non gérée par cet objet"));
    return *form;
}

bool navkeysIsWindow(const QWidget& window, const char* name)
{
    return window.objectName() == QLatin1String(name);
}

bool navkeysEmpty(const QWidget& box)
{
    return platform::Trim(BoxText(box)).isEmpty();
}

// Boxes where Enter types a new line; KeyPress and KeyDown draw the line at different heights.
bool navkeysEnterTypesNewLine(const QWidget& box, int tallTwips)
{
    return BoxScrollBars(box) != 0
        || (IsMultiLineBox(box) && BoxHeightTwips(box) > tallTwips && !IsRightAlignedBox(box));
}

void navkeysDropTabAndEnter(int& keyAscii)
{
    if (keyAscii == vbKeyTab || keyAscii == vbKeyReturn)
        keyAscii = 0;
}

// The typed character would run past the right edge of a box that does not scroll its text.
bool navkeysOverflows(const QWidget& box, int keyAscii)
{
    if (keyAscii < vbKeySpace || keyAscii > 255 || BoxHasSelection(box)
        || (IsMultiLineBox(box) && !IsRightAlignedBox(box)))
        return false;
    return !FitsBox(box, BoxText(box) + platform::Chr(keyAscii));
}

// The prompt a refused validation left: shown, then the user is put back in the field.
void navkeysShowPrompt(const QString& prompt)
{
    platform::ui::MsgBox(prompt, platform::ui::vbExclamation, QStringLiteral("Attention"));
}

// Enter or Tab forward, Escape or Shift+Tab back, without validation.
void navkeysPlainKeyDown(QWidget& window, QWidget& control, int& keyCode, int shift)
{
    const bool forward = keyCode == vbKeyReturn || (keyCode == vbKeyTab && shift == 0);
    const bool backward = keyCode == vbKeyEscape || (keyCode == vbKeyTab && shift != 0);
    if (!forward && !backward)
        return;
    keyCode = 0;
    platform::ui::DoEvents();
    MoveFocus(window, control, forward ? 1 : -1);
}

} // namespace

void NavKeyPressText(QWidget&, QWidget& box, int& keyAscii)
{
    const QString tag = ControlTag(box);
    const auto semicolon = tag.indexOf(QLatin1Char(';'));
    if (semicolon >= 0 && tag.mid(semicolon + 1).contains(QLatin1String("UCASE")))
        UCaseKey(keyAscii);
    if (keyAscii == vbKeyTab || (keyAscii == vbKeyReturn && !navkeysEnterTypesNewLine(box, 405)))
        keyAscii = 0;
    if (navkeysOverflows(box, keyAscii))
        keyAscii = 0;
}

void NavKeyPressCombo(QWidget&, QWidget&, int& keyAscii)
{
    navkeysDropTabAndEnter(keyAscii);
}

void NavKeyPressCheck(QWidget&, QWidget&, int& keyAscii)
{
    navkeysDropTabAndEnter(keyAscii);
}

void NavKeyPressButton(QWidget&, QWidget&, int& keyAscii)
{
    navkeysDropTabAndEnter(keyAscii);
}

void NavKeyPressOption(QWidget&, QWidget&, int& keyAscii)
{
    navkeysDropTabAndEnter(keyAscii);
}

void NavKeyPressList(QWidget&, QWidget&, int& keyAscii)
{
    navkeysDropTabAndEnter(keyAscii);
}

void NavKeyDownText(QWidget& window, QWidget& box, int& keyCode, int shift)
{
    const bool forward = (keyCode == vbKeyReturn && !navkeysEnterTypesNewLine(box, 600))
        || (keyCode == vbKeyTab && shift == 0) || (keyCode == vbKeyF2 && navkeysIsWindow(window, "DRevDet"));
    const bool backward = keyCode == vbKeyTab && shift != 0;
    QString prompt;
    if (forward) {
        keyCode = 0;
        // These windows read "__" as a first field deliberately left blank.
        if ((navkeysIsWindow(window, "DRevDet") || navkeysIsWindow(window, "DRecuL")) && ControlIndex(box) == 0
            && navkeysEmpty(box))
            SetBoxText(box, QStringLiteral("__"));
        platform::ui::DoEvents();
        NavForm& form = navkeysForm(window);
        form.gFocus = false;
        if (form.ValidControl(prompt, box) && !navkeysIsWindow(window, "DVrtDem2007")) {
            MoveFocusNext(window, box);
            platform::ui::DoEvents();
        }
        form.gFocus = true;
    } else if (backward) {
        keyCode = 0;
        platform::ui::DoEvents();
        if (navkeysEmpty(box)) {
            MoveFocusPrev(window, box);
        } else {
            NavForm& form = navkeysForm(window);
            form.gFocus = false;
            if (form.ValidControl(prompt, box)) {
                MoveFocusPrev(window, box);
                platform::ui::DoEvents();
            }
            form.gFocus = true;
        }
    }
    if (prompt.isEmpty())
        return;
    NavForm& form = navkeysForm(window);
    form.gFocus = false;
    navkeysShowPrompt(prompt);
    if (!(IsLeftAlignedBox(box) && BoxScrollBars(box) == 2))
        SelectAllText(box);
    box.setFocus(Qt::OtherFocusReason);
    platform::ui::DoEvents();
    form.gFocus = true;
}

void NavKeyDownCombo(QWidget& window, QWidget& combo, int& keyCode, int shift)
{
    const bool forward = keyCode == vbKeyReturn || (keyCode == vbKeyTab && shift == 0);
    const bool backward = keyCode == vbKeyEscape || (keyCode == vbKeyTab && shift != 0);
    if (!forward && !backward)
        return;
    keyCode = 0;
    platform::ui::DoEvents();
    QString prompt;
    if (forward) {
        if (navkeysForm(window).ValidControl(prompt, combo))
            MoveFocusNext(window, combo);
    } else if (navkeysEmpty(combo) || navkeysForm(window).ValidControl(prompt, combo)) {
        MoveFocusPrev(window, combo);
    }
    if (prompt.isEmpty())
        return;
    navkeysShowPrompt(prompt);
    combo.setFocus(Qt::OtherFocusReason);
}

void NavKeyDownButton(QWidget& window, QWidget& control, int& keyCode, int shift)
{
    navkeysPlainKeyDown(window, control, keyCode, shift);
}

void NavKeyDownCheck(QWidget& window, QWidget& control, int& keyCode, int shift)
{
    navkeysPlainKeyDown(window, control, keyCode, shift);
}

void NavKeyDownOption(QWidget& window, QWidget& control, int& keyCode, int shift)
{
    navkeysPlainKeyDown(window, control, keyCode, shift);
}

void NavKeyDownList(QWidget& window, QWidget& control, int& keyCode, int shift)
{
    navkeysPlainKeyDown(window, control, keyCode, shift);
}

void NavLostFocusText(QWidget& window, QWidget& box)
{
    if (navkeysEmpty(box))
        return;
    NavForm& form = navkeysForm(window);
    if (!form.gFocus)
        return;
    form.gFocus = false;
    QString prompt;
    if (!form.ValidControl(prompt, box)) {
        MsgSaisieIncorrecte(prompt);
        platform::ui::DoEvents();
        // As a refusal on Enter does: the refused text selected, the keys typed next replace it
        // instead of joining it. Selected once the box has finished losing the focus, which clears
        // a selection.
        if (!(IsLeftAlignedBox(box) && BoxScrollBars(box) == 2))
            QTimer::singleShot(0, &box, [&box] { SelectAllText(box); });
        SetFocusIfActive(box);
    }
    form.gFocus = true;
}

} // namespace kvb
