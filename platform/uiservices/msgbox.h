// VB's MsgBox: the style numbers a caller adds up (buttons + icon + default button) and the
// answer numbers it gets back, and how a style reads: which buttons in which order, which icon,
// which button Enter and Escape choose.
#pragma once

#include <QList>
#include <QString>

namespace platform::ui {

// Buttons.
constexpr int vbOKOnly = 0;
constexpr int vbOKCancel = 1;
constexpr int vbAbortRetryIgnore = 2;
constexpr int vbYesNoCancel = 3;
constexpr int vbYesNo = 4;
constexpr int vbRetryCancel = 5;
// Icons.
constexpr int vbCritical = 16;
constexpr int vbQuestion = 32;
constexpr int vbExclamation = 48;
constexpr int vbInformation = 64;
// Default button.
constexpr int vbDefaultButton1 = 0;
constexpr int vbDefaultButton2 = 256;
constexpr int vbDefaultButton3 = 512;

// Answers.
constexpr int vbOK = 1;
constexpr int vbCancel = 2;
constexpr int vbAbort = 3;
constexpr int vbRetry = 4;
constexpr int vbIgnore = 5;
constexpr int vbYes = 6;
constexpr int vbNo = 7;

enum class MsgBoxIcon { None, Critical, Question, Exclamation, Information };

struct MsgBoxLayout {
    QList<int> answers; // one per button, left to right
    MsgBoxIcon icon = MsgBoxIcon::None;
    int defaultAnswer = vbOK; // chosen by Enter
    int escapeAnswer = 0;     // chosen by Escape; 0 when Escape does nothing
};

// Raises error 5 for a button set or an icon that VB does not define. Other flags (system modal,
// foreground, ...) do not change the box's content and are ignored.
MsgBoxLayout ReadMsgBoxStyle(int style);

// "OK", "Annuler", "Abandonner", "Réessayer", "Ignorer", "Oui", "Non".
QString MsgBoxButtonCaption(int answer);

} // namespace platform::ui
