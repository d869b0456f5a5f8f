// La fenêtre « Ecriture automatique » « Solde par perte/profit » : le solde d'un compte passé en perte ou profit.
// DSldPP, "Solde par perte/profit..." of the automatic entries: an account's balance written off
// to exceptional losses or profits with its VAT and CRPCEN contribution. Its lines go to the entry
// window's draft; opened from the account list, each ticked account is posted in turn.
#pragma once

#include "entry/autoentries/profitlossbalance.h"
#include "entry/ui/autoentries/autoentrywindow.h"
#include "platform/ui/controls/controlarray.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

class QMdiArea;

namespace kvb {

class FSaisie;

class DSldPP : public AutoEntryWindow {
    Q_OBJECT
public:
    explicit DSldPP(FSaisie& entry, QWidget* parent = nullptr);

    // Field 0 the account, 1 the object, 2 the amount not subject to VAT.
    bool init() override;
    bool Valid(int index) override;
    void FormatSoldes();
    // The history of the account of field index, then the focus on the first empty field.
    void Consulte(int index);
    // 0 "Ok et suivant", 1 "Ok et fin", 2 "Annuler".
    void Command1_Click(int index) override;
    // The account list's current account into field 0, validated; false when the list has none.
    bool InitFromListe() override;

    platform::ui::ControlArray<QLabel> Label1; // the fields' captions
    platform::ui::ControlArray<QLabel> Label2; // 0 the account's name
    platform::ui::ControlArray<QLabel> Label3; // 1 "Solde :", 2 "Solde J+1 :"
    platform::ui::ControlArray<QLabel> Label4; // 0 the balance, 2 with the advance
    QLabel* lblDTI;
    QLabel* lTaches; // the account's task alert
    platform::ui::ControlArray<QPushButton> Command1;
    platform::ui::ControlArray<QPushButton> Command2; // 0 "Consulter..."

    const ProfitLossBalance& Balance() const { return balance_; }

protected:
    void OnLoad() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void clearSlot();
    // List mode: the lines just loaded are posted; the next ticked account, or the grid emptied
    // again when the posting was refused.
    void postFromList();
    QWidget& lastField();

    // The ZUQ edition: the balance is handed to its entry window as an operation (AutoSldPP)
    // instead of lines of the entry grid, which stays empty.
    bool handsToZuq_ = false;
    friend void OpenDSldPP(QMdiArea* area);
    ProfitLossBalance balance_;
    double advance_ = 0;
    QString balanceCaption_;
};

// The automatic-entry menu's "Solde par perte/profit...", refused to the users of profile 5.
void OpenDSldPP(QMdiArea* area);

} // namespace kvb
