// La fenêtre « Multiples IBAN attachés au compte » : le choix des coordonnées bancaires d'un virement.
// "Multiples IBAN attachés au compte": the choice of the bank details a transfer for an account is
// paid through, its own or one of its parties'. The caller loads it, reads the number init finds,
// shows it only for more than one, and reads numINTERV (0 for the account's own or none).
#pragma once

#include "platform/ui/controls/controlarray.h"
#include "platform/ui/windows/window.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace kvb {

class DInterChoix : public platform::ui::Window {
    Q_OBJECT
public:
    explicit DInterChoix(QWidget* parent = nullptr);

    QLabel* Label1;
    QListWidget* List1; // item data: 0 for the account's own details, else INTERV.NUM
    // Command1[0] "Ok", Command1[1] "Annuler".
    platform::ui::ControlArray<QPushButton> Command1;
    qint32 numINTERV = 0;

    // Lists the choices for the account on journal (the piece kind does not change the list);
    // answers their number, 0 when the account does not exist.
    int init(qint32 account, const QString& piece, const QString& journal);

protected:
    void OnLoad() override;

private:
    void answer();
};

// The party whose bank details pay the account on journal: the chooser shown for several
// candidates, the only one taken without it; 0 for none or the account's own details.
qint32 ChooseAccountParty(qint32 account, const QString& piece, const QString& journal);

} // namespace kvb
