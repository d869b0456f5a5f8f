// La fenêtre « Plan comptable A.D.S.N. » : le plan comptable de la profession, en lecture seule.
// The chart of accounts of the notarial profession, read only: the whole chart or one class at a
// time, each number indented by its depth, the accounts with sub-accounts in bold.
#pragma once

#include "platform/ui/windows/window.h"

#include <QPushButton>
#include <QTableWidget>
#include <array>

namespace kvb {

class DPcn : public platform::ui::Window {
    Q_OBJECT
public:
    explicit DPcn(QWidget* parent = nullptr);

    // Command1[0] "Tous", Command1[1] to Command1[7] "Classe 1" to "Classe 7".
    std::array<QPushButton*, 8> Command1{};
    QTableWidget* SSDBGrid1;

    // Lists the class classDigit (1 to 7), or the whole chart for 0.
    void init(int classDigit);

protected:
    void OnLoad() override;
};

// Shows the chart modally from the main window; a reference database without the chart gets a
// message instead.
void ShowDPcn();

} // namespace kvb
