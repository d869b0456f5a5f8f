// La fenêtre « Bordereau de dépôt » : les chèques en attente d'un journal, cochés et remis en banque.
// The deposit window "DDepot" ("Bordereau de dépôt"): the waiting cheques of the journal and
// currency chosen, ticked one by one (Space, Enter, double click) or all at once, their totals,
// the slip's date and reference; it removes cheques from the list, prints the slip and, once the
// user confirms the print, has the entry window post the remittance entry, after which the
// cheques leave table CHEQUE and the reference is stored. Every way of closing it ends the
// deposit.
#pragma once

#include "payments/deposit/depositcheques.h"
#include "payments/deposit/depositjournal.h"
#include "platform/ui/controls/controlarray.h"
#include "platform/ui/windows/window.h"

#include <functional>
#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace kvb {

class FSaisie;

class DDepot : public platform::ui::Window {
    Q_OBJECT
public:
    // openEntry gives the entry window the remittance is posted from, opened when needed.
    explicit DDepot(std::function<FSaisie*()> openEntry);

    // The list of the journal's waiting cheques in that currency (flag 1 the other currency; any
    // currency with Ctrl held); false when there is none.
    bool init(const QString& journal, int currencyFlag);
    // Ticks or unticks the current row.
    void Pointe();

    QTableWidget* SSDBGrid2;
    platform::ui::ControlArray<QLineEdit> Text1; // 0, 1 totals, 2 date, 3 reference
    platform::ui::ControlArray<QLabel> Label1;   // 0, 1 the totals' captions, 2 (hidden) the ticked count
    QPushButton* Command1; // "&Imprimer"
    QPushButton* Command2; // "Supprimer"
    QPushButton* Command3; // "Tous sélectionner"

    void Command1_Click();
    void Command2_Click();
    void Command3_Click();

protected:
    void OnLoad() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int ticked() const;
    void setTicked(int count);
    bool rowTicked(int row) const;
    void tick(int row);
    std::vector<WaitingCheque> tickedCheques() const;
    std::vector<qint32> tickedNums() const;
    void post(double total);

    std::function<FSaisie*()> openEntry_;
    DepositJournal journal_;
    int currencyFlag_ = 0;
    std::vector<WaitingCheque> cheques_;
};

} // namespace kvb
