/*
 * Splits a style number into its button, icon and default fields and works out from them what a
 * box offers and what Enter and Escape choose. The order of the answers matters, because the
 * default is a position in that list.
 */
#include "platform/uiservices/msgbox.h"

#include "platform/vb/variant/error.h"

namespace platform::ui {

namespace {
// Bits outside these three fields are masked away. Style 292 (4 + 32 + 256) reads as Yes and No,
// the question icon, and No as default.
constexpr int msgBoxButtonsMask = 0x7;
constexpr int msgBoxIconMask = 0x70;
constexpr int msgBoxDefaultMask = 0x300;

QList<int> msgBoxAnswers(int buttons)
{
    switch (buttons) {
    case vbOKOnly:
        return {vbOK};
    case vbOKCancel:
        return {vbOK, vbCancel};
    case vbAbortRetryIgnore:
        return {vbAbort, vbRetry, vbIgnore};
    case vbYesNoCancel:
        return {vbYes, vbNo, vbCancel};
    case vbYesNo:
        return {vbYes, vbNo};
    case vbRetryCancel:
        return {vbRetry, vbCancel};
    // 6 and 7 pass the mask but name no button set, so they raise; so do icon values such as 80 in
    // msgBoxIcon.
    default:
        RaiseVb(platform::err::InvalidProcedureCall);
    }
}

MsgBoxIcon msgBoxIcon(int icon)
{
    switch (icon) {
    case 0:
        return MsgBoxIcon::None;
    case vbCritical:
        return MsgBoxIcon::Critical;
    case vbQuestion:
        return MsgBoxIcon::Question;
    case vbExclamation:
        return MsgBoxIcon::Exclamation;
    case vbInformation:
        return MsgBoxIcon::Information;
    default:
        RaiseVb(platform::err::InvalidProcedureCall);
    }
}
} // namespace

MsgBoxLayout ReadMsgBoxStyle(int style)
{
    MsgBoxLayout layout;
    layout.answers = msgBoxAnswers(style & msgBoxButtonsMask);
    layout.icon = msgBoxIcon(style & msgBoxIconMask);
    // A default beyond the last button falls back to the first, as Windows does.
    const int defaultPosition = (style & msgBoxDefaultMask) / vbDefaultButton2;
    // The division turns 0, 256, 512 and 768 into positions 0 to 3. Position 2 in a Yes/No box is
    // past its end and gives Yes.
    layout.defaultAnswer = layout.answers.value(defaultPosition, layout.answers.first());
    // Yes/No and Abort/Retry/Ignore have no Cancel and more than one button, so their escapeAnswer
    // stays 0.
    if (layout.answers.contains(vbCancel))
        layout.escapeAnswer = vbCancel;
    else if (layout.answers.size() == 1)
        layout.escapeAnswer = layout.answers.first();
    return layout;
}

QString MsgBoxButtonCaption(int answer)
{
    switch (answer) {
    case vbOK:
        return QStringLiteral("OK");
    case vbCancel:
        return QStringLiteral("Annuler");
    case vbAbort:
        return QStringLiteral("Abandonner");
    case vbRetry:
        return QStringLiteral("Réessayer");
    case vbIgnore:
        return QStringLiteral("Ignorer");
    case vbYes:
        return QStringLiteral("Oui");
    case vbNo:
        return QStringLiteral("Non");
    default:
        return QString();
    }
}

} // namespace platform::ui
