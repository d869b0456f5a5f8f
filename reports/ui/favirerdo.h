// La fenêtre « Clients à virer au DO prochainement » : les comptes clients dont les fonds vont au DO.
// FAVirerDO, "Clients à virer au DO prochainement": the client accounts whose money goes to the
// deposit office within 20, 8 or 1 day(s), one option per alert level, with the search of an
// account, the print of a level's list and the account's history on a double click.
#pragma once

#include "platform/ui/controls/controlarray.h"
#include "platform/ui/windows/window.h"
#include "reports/aged/transferalerts.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

namespace kvb {

class FAVirerDO : public platform::ui::Window {
    Q_OBJECT
public:
    explicit FAVirerDO(QWidget* parent = nullptr);

    // Computes the selection and the counts; true when an account is listed. A failed selection
    // sets bCancelInit.
    bool init();
    bool bCancelInit = false;
    int Level() const { return level_; } // tests alone: the tests read the window's state through it

    platform::ui::ControlArray<QRadioButton> Option1;
    QTableWidget* SSDBGrid1;
    QPushButton* Command1; // "Imprimer la liste..."
    QPushButton* Command2; // "Rechercher..."
    QLabel* lTooltipText;

    void Command1_Click();
    void Command2_Click();

protected:
    void OnLoad() override;

private:
    void chooseLevel(int level);
    void openHistory(int row);

    int level_ = 1;
    QDate accountingDate_;
    QList<TransferAlertRow> rows_;
};

// The consultation menu's "Clients à virer au DO dans 1, 8 et 20 jours...".
void OpenFAVirerDO();

} // namespace kvb
