// La fenêtre « Pointages pour opération en Euros » : l'historique d'un compte et le pointage en euros.
// The account history window DMatch: the lines of one account or journal with the lines still
// typed in the entry window, the balances, the debit/credit switch and, while the books are kept
// in francs, the euro pointing: the franc lines ticked (Space or double-click) fill the franc box,
// converted into the euro box, which may be corrected by 3 centimes of franc at most.
#pragma once

#include "entry/history/europointing.h"
#include "entry/history/historylines.h"
#include "entry/ui/history/dmatchmodel.h"
#include "platform/ui/controls/controlarray.h"
#include "platform/ui/windows/window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <functional>

namespace kvb {

class DMatch : public platform::ui::Window {
    Q_OBJECT
public:
    explicit DMatch(QWidget* parent = nullptr);

    QTableView* SSDBGrid2;
    platform::ui::ControlArray<QLabel> Label5; // 0 "Solde" / "Solde prévu"
    platform::ui::ControlArray<QLabel> LSolde; // 0 the balance, 1 the balance J+1
    QLabel* lblLibSolde;                       // "Solde J+1"
    QCheckBox* CheckArchive;
    QComboBox* ComboGroup;
    QPushButton* Command1;  // "Imprimer"
    QPushButton* SSCommand2; // "D/C"
    platform::ui::ControlArray<QLineEdit> Text1; // 0 francs, 1 euros
    platform::ui::ControlArray<QLabel> Label1;

    DMatchModel& Model() { return model_; }
    const EuroPointing& Pointing() const { return euro_; }

    // init: account (or journal) num, the entry window's lines up to maxIndex (already cut by the
    // caller), bVisu for the consultation; the window is filled, the caller shows it.
    void init(qint32 num, std::vector<TypedHistoryLine> typed, bool bVisu);
    // The entry window's receiver of the euro operation (pointing mode).
    std::function<void(const EuroHandover&)> onEuro;

    void Pointe();
    bool ValidText1(int index);
    void SetMTEuro();
    void SSCommand2_Click();
    // "Imprimer" (dmatchprint.cpp): the statement of the account shown, of the selected lines when
    // more than one is.
    void Command1_Click();
    // The grid lays out one amount column or debit and credit columns (parameter 41).
    void LayoutGridDebitCredit();

protected:
    void Unloaded() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showBalances();
    bool gridKey(int key);
    bool textKey(int index, int key, bool shift);
    void selectText(int index);

    DMatchModel model_;
    EuroPointing euro_;
    std::vector<TypedHistoryLine> typed_;
    qint32 num_ = 0;
    bool bVisu_ = true;
    bool laidOut_ = false;
};

// The history window the entry window shows (one at a time), nullptr when none.
DMatch* OpenDMatch();
// Unloads the shown one, then makes a new one.
DMatch* NewDMatch();

} // namespace kvb
