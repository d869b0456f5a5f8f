// The rent-collection dialog DRecuL, "Encaissement des loyers" (or "des fermages"): the tenant
// named by account, lease number or search, its due items in the allocation grid MSFlexGrid2,
// the amount received spread automatically ("*") or by hand in the "Ce reçu" column, the
// prefix box Combo2 and the totals under the grid. The grid draws the model of lines that the
// allocation works on.
#pragma once

#include "platform/ui/controlarray.h"
#include "platform/ui/window.h"
#include "rents/collection/allocationgrid.h"
#include "rents/collection/tenantitems.h"

#include <QComboBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

namespace kvb {

class DRecuL : public platform::ui::Window {
    Q_OBJECT
public:
    DRecuL();

    platform::ui::ControlArray<QLineEdit> Text1; // 0 Locataire, 1 Montant
    QTableWidget* MSFlexGrid2;
    QComboBox* Combo2;                           // the line prefix
    platform::ui::ControlArray<QPushButton> Command3; // 3 Répartir
    QPushButton* CancelButton;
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

    const rents::AllocationGrid& Grid() const { return grid_; }
    qint32 gNumLoc() const { return items_.tenant; }

protected:
    // A box left by the focus with a text not validated yet is validated as by Enter.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void validate(QLineEdit& box, bool (DRecuL::*valid)(QString&));
    void drawGrid();
    QString tenantClass() const;

    rents::AllocationGrid grid_;
    rents::TenantItems items_;
    bool drawing_ = false;
    // False while a message about a box is shown, so the focus it takes does not validate again.
    bool gFocus = true;
    QHash<const QLineEdit*, QString> validated_; // each box's text once validated
};

} // namespace kvb
