// La fenêtre « Ecriture automatique » de la consignation : les fonds d'un client vers ou depuis son compte 4119.
// DConsig, "Consignation..." of the automatic entries: a client's funds moved to or from the
// case's 4119 account at the CDC. In the new-DO regime with CDCNet-EDI the transfer order and the
// journal-41 move are written at once; otherwise four draft lines (or the EDI bank line) go to
// the entry grid. Also run by the account list's "Consigner" over the ticked client accounts.
#pragma once

#include "entry/autoentries/consignation.h"
#include "entry/ui/autoentries/autoentrywindow.h"
#include "platform/ui/controls/controlarray.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <vector>

class QMdiArea;

namespace kvb {

class FSaisie;

class DConsig : public AutoEntryWindow {
    Q_OBJECT
public:
    explicit DConsig(FSaisie& entry, QWidget* parent = nullptr);

    // Fields 0 client, 1 4119 account, 2 CDC reference, 3 financial journal, 4 amount, 5 reason,
    // 6 DO journal.
    bool init() override;
    bool Valid(int index) override;
    void FormatSoldes();
    // 0 the client's history, 1 the 4119 account's.
    void Consulte(int index);
    // 0 "Ok et suivant", 1 "Ok et fin", 2 "Annuler".
    void Command1_Click(int index) override;
    // The next ticked account of the list, its whole balance as the amount; false when none.
    bool InitFromListe() override;
    bool ConsiEDI() const { return consignation_.EdiTransmission(); }
    // "Clôture d'affaire" follows the amount, the reference and the balances; the rights label
    // says why a user without the right cannot close.
    void RefreshCloAff();
    void ShowHideLblDroits();

    platform::ui::ControlArray<QLabel> Label1; // the fields' captions
    platform::ui::ControlArray<QLabel> Label2; // 0 client, 1 4119, 2 financial, 3 DO: titles
    platform::ui::ControlArray<QLabel> Label3; // 0 client, 1 4119: cases
    platform::ui::ControlArray<QLabel> Label4; // balances after the operation
    platform::ui::ControlArray<QPushButton> Command1;
    platform::ui::ControlArray<QPushButton> Command2; // 0, 1 "Consulter...", 2 "Nouveau...", 3 "Fiche..."
    QCheckBox* chkNonEdi = nullptr;
    QCheckBox* CheckCloAff = nullptr;
    QComboBox* ColNoLF = nullptr;
    QLabel* lblNoLF = nullptr;
    QLabel* lblSigne = nullptr;
    QLabel* lblDroits = nullptr;
    QLabel* lTaches = nullptr; // the client's task alert
    QLabel* lblDTI = nullptr;  // the client's held-lines mention
    QGroupBox* Frame1 = nullptr;

    const ConsignationEntry& Model() const { return consignation_; }

protected:
    void OnLoad() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    bool lotListEvent(QEvent* event);
    bool validClient();
    bool linkCase(bool byKey);
    bool validCase();
    // tell: a missing journal is said (while the dialog is shown).
    bool validJournal(int index, bool tell = true);
    bool validAmount();
    // The 4119 account linked from the client (its balance with the grid's lines) or typed
    // directly (shown as an account: held lines and advance entries too).
    void showCase();
    void showCaseAsAccount();
    void showCaseFields();
    // The DO journal and the closing box follow the reference; tell as for validJournal.
    void referenceChanged(bool tell = true);
    void clearCase();
    void clearAll();
    void newCase();
    void fiche();
    bool confirm();
    bool confirmClosing();
    std::vector<PostingLine> draftLines();
    void afterPosting(int index);
    void activated();
    void postFromList();
    double amount() const;

    ConsignationEntry consignation_;
    ConsignationJournal doJournal_;
    double clientAdvance_ = 0;
    double caseAdvance_ = 0;
    bool missingCaseShown_ = false;
    bool byKey_ = false; // the field is left by Tab or Enter
    bool confirming_ = false; // the balances do not move the closing box meanwhile
    bool reactivating_ = false; // the windows its checks open do not start them again
    bool awayInMessage_ = false; // the dialog was left for a message box
    double interest_ = 0;     // typed for a closing on the draft road
};

// The automatic-entry menu's "Consignation...": the dialog over the entry window.
void OpenDConsig(QMdiArea* area);

} // namespace kvb
