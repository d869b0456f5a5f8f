// La fenêtre « Reversement au propriétaire » : le reversement d'un propriétaire.
// The remittance window DRevDet, "Reversement au propriétaire": the owner's lines since the last
// remittance with what stays at the office and what is to remit, the remittance lines
// (MSFlexGrid2, row 1 the proposed one), the payment mode, journal and piece, and the cheque
// address or bank details of the payee. "Comptabiliser" posts through PostOwnerRemittance; in
// one-owner mode "Annulation reversement..." cancels the owner's last remittance.
#pragma once

#include "core/ui/forms/keyboard/navkeys.h"
#include "platform/ui/controls/controlarray.h"
#include "platform/ui/windows/window.h"
#include "rents/remittance/ownerremittanceload.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <QTableWidget>

#include <functional>

class QGridLayout;
class QMenu;

namespace kvb {

class NavKeyWiring;

// The owners list that opened the window (list mode): its next and previous owner. next answers
// False when there is none.
struct DRevDetList {
    std::function<bool()> next;
    std::function<void()> previous;
};

class DRevDet : public platform::ui::Window, public NavForm {
    Q_OBJECT
public:
    DRevDet();

    // 0 owner, 1 journal, 2 piece, 3 target account, 8-12 cheque address, 13-14 payee,
    // 15-21 bank details, 22-24 IBAN, BIC, country.
    platform::ui::ControlArray<QLineEdit> Text1;
    QComboBox* Combo1;
    QTableWidget* MSFlexGrid1; // the owner's lines
    QTableWidget* MSFlexGrid2; // the remittance lines
    QLabel* lSolde;
    QLabel* lNewSolde;
    QLabel* lTot;
    QLabel* lReport;
    QLabel* lDebit;
    QLabel* lCredit;
    QLabel* lGarder;
    QLabel* lVerser;
    QLabel* lPiece;
    QLabel* lClient;
    QGroupBox* PictADR[2]; // cheque address, bank details
    // 0 Comptabiliser, 1 Annuler, 2 cheque-address menu, 3 Précédent, 4 Suivant, 5 Décompte...,
    // 6 bank-details menu, 7 Annulation reversement...
    platform::ui::ControlArray<QPushButton> Command1;
    platform::ui::ControlArray<QPushButton> Command3; // 0 Ligne...
    QMenu* MenuLigne;
    QMenu* MenuAdresse;

    // Loads the owner (0: an empty window) with its lines above the marker. bEnserie: loaded by the
    // batch remittance, hidden; bLastOne has no use here (it served the conversion of old bank
    // identifiers, which the payment-detail parser no longer makes).
    bool init(qint32 numProp, qint32 numEcrVerse, bool bEnserie = false, bool bLastOne = false);
    // One-owner mode from the menus, kind 1 rents, 2 farm leases.
    void InitUnique(int iGestion);
    // List mode: "Précédent" and "Suivant" walk the list; after a posting the next owner comes,
    // or the window closes.
    void SetList(DRevDetList list) { list_ = std::move(list); }
    void MaintainlTot();
    // The field's check by its tag; False with the message to show.
    bool ValidControl(QString& mes, QLineEdit& control);
    // The keyboard layer's call: the text boxes by their tag, any other control valid.
    bool ValidControl(QString& prompt, QWidget& control) override;
    // Posts what the window holds; the lines written on the owner account (0: nothing posted).
    int Comptabiliser(bool bSerie);
    // "Décompte...": the owner's statement letter of the lines since his last remittance, with the
    // remittance the window proposes.
    void Decompte();
    void SetCLI(qint32 account);

    void Command1_Click(int index);
    // A remittance cell typed (column 0 label, 1 amount); False with "Montant invalide !".
    bool SetRemittanceCell(int row, int col, const QString& text);
    void AddLine();
    void InsertLine();
    void DeleteLine();
    // An entry of the address menu chosen: its TAB-separated items fill Text1(8) to Text1(24).
    void ChooseAddress(const QString& values);
    // The address menu's entries (party and loaded ones) for the menu button of index 2 or 6.
    QStringList AddressEntries();

    qint32 numCpt() const { return numCpt_; }
    QString sNoEcrPrec() const { return sNoEcrPrec_; }
    const OwnerRemittanceLoad& Loaded() const { return load_; }

protected:
    // A box left is validated by the keyboard layer.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildFields();
    void buildGrids();
    void buildButtons();
    void comboClick();
    void pieceChange();
    void drawAccountLines();
    void drawRemittanceLines();
    // The cell editor left by Enter or Tab (step 1: the next cell, past the last row a new line)
    // or by Shift+Tab or Escape (step -1: the cell before, never above the first line).
    void moveRemittanceCell(int step);
    void comptabiliserClick();
    void annulationClick();
    void AnnuleRev(const QString& sNOECR);
    bool validOwner(QString& mes);
    bool validTarget(QString& mes);
    bool validPiece(QString& mes);
    void showAddressMenu(int button);
    void setAddressFields(const QStringList& items);
    OwnerRemittance remittance() const;
    void setTopCaption();

    QGridLayout* head_ = nullptr;
    DRevDetList list_;
    OwnerRemittanceLoad load_;
    std::vector<RemittanceLine> lines_;
    qint32 numCpt_ = 0;
    qint32 numEcrVerse_ = 0;
    qint32 numCLI_ = 0;
    QStringList sJlPaiement_;
    QString sClasseProp_;
    QString sNoEcrPrec_;
    qint32 lDernierNumPiece_ = 0;
    bool bUnique_ = false;
    bool bFermages_ = false;
    bool bEnserie_ = false;
    bool drawing_ = false;
    bool cellRefused_ = false; // the last cell typed was refused
    QString ownerShown_; // the owner field as loaded
    NavKeyWiring* wiring_; // Enter, Tab and F2 validate a box and move on
};

} // namespace kvb
