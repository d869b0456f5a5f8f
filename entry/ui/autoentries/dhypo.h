// La fenêtre « Virement hypothèque & cadastre » : un montant entre un client et un compte de service foncier.
// DHypo, "Virement hypothèques & cadastre..." of the automatic entries: an amount moved between a
// client and a land-registry service account in journal 70. Its two lines go to the entry window's
// draft and wait in the grid to be posted.
#pragma once

#include "entry/autoentries/landregistrytransfer.h"
#include "entry/ui/autoentries/autoentrywindow.h"
#include "platform/ui/controls/controlarray.h"

#include <QLabel>
#include <QPushButton>
#include <array>

class QMdiArea;

namespace kvb {

class FSaisie;

class DHypo : public AutoEntryWindow {
    Q_OBJECT
public:
    explicit DHypo(FSaisie& entry, QWidget* parent = nullptr);

    // Fields 0 the client, 1 the land-registry account, 2 the amount (the client's debit in
    // debit/credit mode), 3 the object, 4 the client's credit (debit/credit mode only).
    bool init() override;
    bool Valid(int index) override;
    void FormatSoldes();
    // The history of the account of slot index.
    void Consulte(int index);
    // 0 "Ok et suivant", 1 "Ok et fin", 2 "Annuler".
    void Command1_Click(int index) override;
    // An account created from "Nouveau..." put into slot index.
    void SetCLI(int index, qint32 num);

    platform::ui::ControlArray<QLabel> Label1; // 2 the amount's caption, 1 "Crédit client"
    platform::ui::ControlArray<QLabel> Label2; // 0, 1 the accounts' names
    platform::ui::ControlArray<QLabel> Label3; // 0, 1 "Solde :"; 2 "Solde J+1 :"
    platform::ui::ControlArray<QLabel> Label4; // 0, 1 the balances after the lines; 2 with the advance
    platform::ui::ControlArray<QLabel> lTaches;
    platform::ui::ControlArray<QPushButton> Command1;
    platform::ui::ControlArray<QPushButton> Command2; // 0 "Consulter...", 2 "Nouveau..."
    QLabel* lblDTI = nullptr;
    QPushButton* SSCommandLibAuto = nullptr; // the automatic labels for the object

    const LandRegistryTransfer& Transfer() const { return transfer_; }

protected:
    void OnLoad() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    AutoEntryAccount& slot(int index) { return index == 0 ? transfer_.client : transfer_.registry; }
    void clearSlot(int index);
    void focusFirstEmpty();
    bool validAmount(int index);
    bool validObject();
    // The amount of a box as the debit limit reads it: in debit/credit mode the debit column as
    // its absolute value, the credit column as minus it.
    double signedBoxAmount(int index) const;
    // Every box's check run again before the lines are written.
    bool recheckBeforeOk();
    bool debitCredit() const;
    LandRegistryTransferFields fields() const;
    void focusIn(QWidget* box);
    int forwardFrom(int index) const;
    int backFrom(int index) const;

    LandRegistryTransfer transfer_;
    double advance_ = 0;
    QString balanceCaption_;
    QString savedPrefix_; // the object's other-currency head while the object box has the focus
};

// The automatic-entry menu's "Virement hypothèques & cadastre...".
void OpenDHypo(QMdiArea* area);

// The account window's answer to "Nouveau...": a requester "DVRTHYPO" + slot gets the new account.
bool DHypoTakesNewAccount(const QString& requester, qint32 num);

} // namespace kvb
