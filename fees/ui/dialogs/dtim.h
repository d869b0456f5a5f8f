// La fenêtre « Timbres » : les timbres d'une taxe répartis entre la minute et les copies.
// DTim ("Timbres"): the split of a note's stamps between the minute with its annexes and the
// authentic copies. Its answer is read from the hidden label res once it is hidden.
#pragma once

#include "platform/ui/controls/controlarray.h"
#include "platform/ui/windows/window.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace kvb {

class DTim : public platform::ui::Window {
    Q_OBJECT
public:
    DTim();

    // 0 "Minute & Annexe", 1 "Copie Authentique".
    platform::ui::ControlArray<QLineEdit> Text1;
    // 0 "Ok", 1 "Annuler".
    platform::ui::ControlArray<QPushButton> Command1;
    QLabel* res; // "0" Ok, "1" Annuler

    void Command1_Click(int index);

protected:
    void OnLoad() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void focusAmount(int index);
};

// The stamps of a note dated before 2006 split through DTim: true when the amounts are to be used
// (both emptied without asking from 01/01/2006 on); cancelled or closed, false and left unchanged.
bool AskTimbres(QString& stamp1, QString& stamp2, const QString& deedDate);

} // namespace kvb
