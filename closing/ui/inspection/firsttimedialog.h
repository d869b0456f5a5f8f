// DInspect1: which reports of the last closed day go to the inspector, and how they leave: the
// printer, an e-mail, or a PDF on the desktop.
#pragma once

#include "core/ui/forms/keyboard/navkeys.h"
#include "platform/ui/controls/controlarray.h"
#include "platform/ui/windows/window.h"

class QCheckBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace kvb {

class NavKeyWiring;

// The e-mail fields take the keyboard layer: Enter and Tab check a field and move on, Shift+Tab
// moves back, a field left with the mouse is checked too.
class DInspect1 : public platform::ui::Window, public NavForm {
    Q_OBJECT
public:
    DInspect1();

    platform::ui::ControlArray<QLineEdit> Text1; // 0 current day, 1 last closed day, 2 recipient, 3 subject
    QPlainTextEdit* Message;                     // Text1(4), the message
    platform::ui::ControlArray<QCheckBox> Check1;
    platform::ui::ControlArray<QRadioButton> Option1; // 0 paper, 1 mail, 2 PDF
    platform::ui::ControlArray<QPushButton> Command1; // 0 "Ok", 1 "Annuler"
    bool bShowAfterHide = false;

    // False when no daily closing was ever made.
    bool init();
    void Command1_Click(int index);
    // Builds the job from the ticks and sends it the chosen way.
    void doTrait();
    // The check of an e-mail field: its text trimmed, false with the message.
    bool ValidControl(QString& prompt, QWidget& control) override;

protected:
    void QueryUnload(bool& cancel, platform::ui::UnloadMode mode) override;

private:
    void optionClicked();
    bool checkMailFields();

    NavKeyWiring* wiring_;
};

// "Premier temps" of the accounting control from its menu entry (caption: the entry's).
void OpenFirstTime(const QString& caption);

} // namespace kvb
