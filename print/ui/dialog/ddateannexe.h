// La fenêtre « Edition des Annexes » : la date des annexes, ou d'une autre édition.
// The annex date dialog "Edition des Annexes": one date, shown from the annex date on load and
// made the annex date on "Ok". With its caption and prompt changed by the caller it is the date
// prompt of other prints too. It answers in res ("0" Ok, "1" Annuler) and hides itself.
#pragma once

#include "platform/ui/controls/controlarray.h"
#include "platform/ui/windows/window.h"

#include <optional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace kvb {

class DdateAnnexe : public platform::ui::Window {
    Q_OBJECT
public:
    DdateAnnexe();

    QLabel* Label1;
    QLineEdit* Text1;
    QCheckBox* Check1; // "Ventilation des rubriques", shown in mode 1 only
    platform::ui::ControlArray<QPushButton> Command1;
    QString res;

    void init(qint16 mode);
    void Command1_Click(int index);
    // Leaving the date box: completes the date, or says it is invalid and keeps the focus there.
    bool Text1_LostFocus();

protected:
    void OnLoad() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// The dialog as another print's or run's date prompt: its caption and prompt, the proposed date;
// the text confirmed with "Ok", nothing when cancelled. The annex date it normally edits is left
// as it was.
std::optional<QString> AskOneDate(const QString& caption, const QString& prompt, const QString& proposed);

} // namespace kvb
