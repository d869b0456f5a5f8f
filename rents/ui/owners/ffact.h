// La fenêtre « Echéancier des factures » des propriétaires : les factures que l'étude paie pour eux.
// The supplier-invoice schedule FFact, "Echéancier des factures": the list of the invoices the
// office pays for the owners, with what each owner's balance covers ("Sél."), and the edit panel
// of one invoice with its cheque or transfer details and its tenant share. The list settles the
// selected invoices, pays an instalment and prints the schedule.
#pragma once

#include "core/ui/forms/keyboard/navkeys.h"
#include "platform/ui/controls/controlarray.h"
#include "platform/ui/windows/window.h"
#include "rents/remittance/supplierinvoices.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include <vector>

namespace kvb {

class NavKeyWiring;

class FFact : public platform::ui::Window, public NavForm {
    Q_OBJECT
public:
    FFact();

    QWidget* PictView[2];   // list, edit panel
    QGroupBox* PictADR[2];  // cheque details, bank details
    QTableWidget* MSFlexGrid2;
    platform::ui::ControlArray<QPushButton> Command1;
    platform::ui::ControlArray<QLineEdit> Text1;
    QComboBox* ColNoLF0; // the owner's lots
    QCheckBox* Check1;   // "Part locataire"
    QLabel* Label2_3;    // the lot's current tenant

    void init();
    void InitListe();
    bool FactLoad(qint32 num);
    void FactNew();
    bool FactSave();
    void FactDel(qint32 num);
    bool ValidControl(QLineEdit& control, QString& mes);
    // The keyboard layer's call: the text boxes by their tag, any other control valid.
    bool ValidControl(QString& prompt, QWidget& control) override;
    void InitPROP(qint32 owner, const QString& lot);
    void InitTiers(qint32 supplier);
    void InitBail(qint32 lease);
    void Imprime(int choice);

    void Command1_Click(int index);
    // A double-click on a row (toggles "Sél.") or on the header row (changes the order).
    void RowDoubleClicked(int row);
    void HeaderDoubleClicked(int column);

    const std::vector<SupplierInvoiceRow>& Rows() const { return rows_; }
    int Order() const { return order_; } // tests alone: the tests read the window's state through it

protected:
    void OnLoad() override;
    // A box left is validated by the keyboard layer, then loses its line breaks.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildList();
    void buildEdit();
    void showList();
    void showEdit();
    void lotClick();
    void shareClick();
    void pieceChanged();
    bool validateAll();
    void okClick(bool next);
    void settleSelected();
    void payInstalment();
    void printClick();
    void editRemarks();
    bool guardSettlement();
    int selectedRow() const;
    QString tag(const QLineEdit& box) const;
    bool validOwner(QLineEdit& box, QString& mes);
    bool validSupplier(QLineEdit& box, QString& mes);
    bool validCode(QLineEdit& box);

    std::vector<SupplierInvoiceRow> rows_;
    SupplierInvoice invoice_;
    QStringList remarks_;
    int order_ = 0;
    NavKeyWiring* wiring_; // Enter and Tab validate a box and move on
};

} // namespace kvb
