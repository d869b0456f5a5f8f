// The rent-collection dialog DRecuL, "Encaissement des loyers" (or "des fermages"): the tenant
// named by account, lease number or search, its due items in the allocation grid MSFlexGrid2,
// the amount received spread automatically ("*") or by hand in the "Ce reçu" column, the
// prefix box Combo2 and the totals under the grid. The grid draws the model of lines that the
// allocation works on.
#pragma once

#include "platform/ui/controlarray.h"
#include "platform/ui/window.h"
#include "rents/collection/allocationgrid.h"
#include "rents/collection/collectionposting.h"
#include "rents/collection/tenantitems.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include <array>
#include <functional>

namespace kvb {

class DRecuL : public platform::ui::Window {
    Q_OBJECT
public:
    DRecuL();

    platform::ui::ControlArray<QLineEdit> Text1; // 0 Locataire, 1 Montant
    QTableWidget* MSFlexGrid2;
    QComboBox* Combo2;                           // the line prefix
    platform::ui::ControlArray<QPushButton> Command3; // 1 Annulation reçu..., 3 Répartir
    // 0 Comptabiliser, 1 Annuler, 2 Autre adresse..., 3 Commentaires ..
    platform::ui::ControlArray<QPushButton> Command1;
    QPushButton* CancelButton;                   // Command1(1)
    QCheckBox* Check2;                           // "Imprimer reçu"
    QLabel* lTotCeRecu;
    QLabel* lTotDu;
    QLabel* lTotRecu;
    QLabel* lTotSolde;
    QLabel* lSoldeAnt;
    QLabel* lSoldeImput;
    QLabel* lEcart;
    QLabel* lOwner;                              // Text1(13), the owner of the leases

    // Kind 1 rents, 2 farm leases; non-zero when the dialog may be shown.
    int init(int kind);

    // The tenant field validated: False with the message to show when it names no tenant.
    bool ValidTenant(QString& mes);
    // The amount field validated: "*" alone asks for the total still due; a star before or
    // after the amount spreads it automatically.
    bool ValidAmount(QString& mes);
    // "Répartir": the amount spread again.
    void Repartir();
    // A "Ce reçu" cell typed by hand.
    void SetCeRecu(int row, const QString& text);
    void LFTotFlex();

    // "Comptabiliser": the checks, the posting under the posting lock, the receipt print when
    // asked, then the dialog set up for the next receipt. A failure is said and keeps the receipt.
    void PostReceipt();
    // "Annuler": the dialog set up again, or hidden when no tenant is loaded.
    void CancelReceipt();
    // "Autre adresse...": the menu of the tenant's parties and its own address.
    void AddressMenu();
    // The address chosen in the menu: five TAB-separated lines.
    void ChooseAddress(const QString& tag);
    // "Commentaires ..": the receipt's five comment lines.
    void EditComments();
    // "Annulation reçu...": a receipt of the tenant loaded back negated, ready to post.
    void AnnulationRecu();

    std::array<QString, 5> sComment;
    qint32 numEcrAnnul = 0;
    QString sNoEcrPrec;     // the entry of the receipt last posted
    qint32 lDernierRecu = 0;
    // "Edition des chèques et reçus..." limited to the receipts; none when the program has no print.
    std::function<void()> printReceipts;

    const rents::AllocationGrid& Grid() const { return grid_; }
    qint32 gNumLoc() const { return items_.tenant; }

protected:
    // A box left by the focus with a text not validated yet is validated as by Enter.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void validate(QLineEdit& box, bool (DRecuL::*valid)(QString&));
    void drawGrid();
    QString tenantClass() const;
    void addPostingCommands(QBoxLayout& commands);
    rents::CollectionReceipt receiptFields() const;
    QString fieldText(int index) const;

    rents::AllocationGrid grid_;
    rents::TenantItems items_;
    int kind_ = 1;
    // What the receipt takes when the dialog has no box for it: the address chosen, the voucher and
    // the journal (a receipt to print on the cash journal, or those of a receipt cancelled).
    std::array<QString, 5> receiptAddress_;
    QString receiptVoucher_;
    QString receiptJournal_;
    bool drawing_ = false;
    // False while a message about a box is shown, so the focus it takes does not validate again.
    bool gFocus = true;
    QHash<const QLineEdit*, QString> validated_; // each box's text once validated
};

} // namespace kvb
