// DInspect1: which reports of the last closed day go to the inspector, and how they leave: the
// printer, an e-mail, or a PDF on the desktop.
#pragma once

#include "platform/ui/controls/controlarray.h"
#include "platform/ui/windows/window.h"

class QCheckBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace kvb {

class DInspect1 : public platform::ui::Window {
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

protected:
    void QueryUnload(bool& cancel, platform::ui::UnloadMode mode) override;

private:
    void optionClicked();
    bool checkMailFields();
};

// "Premier temps" of the accounting control from its menu entry (caption: the entry's).
void OpenFirstTime(const QString& caption);

} // namespace kvb
