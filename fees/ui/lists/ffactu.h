// La fenêtre « Facturier » : les factures et avoirs des taxes, et leurs duplicatas.
// The invoice book window "Facturier": the invoices and credit notes of the fee notes, newest
// first, optionally between two invoicing dates; a double-click prints the duplicate of a row,
// "Imprimer les duplicatas" those of every row.
#pragma once

#include "fees/print/lists/invoicebook.h"
#include "platform/ui/controls/controlarray.h"
#include "platform/ui/windows/window.h"

class QLabel;
class QLineEdit;
class QMdiArea;
class QPushButton;
class QRadioButton;
class QTableView;

namespace kvb {

class InvoiceBookGridModel;

class FFactu : public platform::ui::Window {
    Q_OBJECT
public:
    FFactu();

    // 0 "Pas de limite", 1 "Limité du ".
    void Option1_Click(int index);
    void SSCommand1_Click(int index);
    // Prints the duplicate of the selected row.
    void SSDBGrid1_DblClick();
    // The list again, with the limits the window shows.
    void BuildList();

    const QList<InvoiceBookRow>& Rows() const;

    platform::ui::ControlArray<QRadioButton> Option1;
    platform::ui::ControlArray<QLineEdit> Text1; // 0 from, 1 to
    QLabel* Label2;
    QTableView* SSDBGrid1;
    QLabel* SSDBGrid1Caption;
    platform::ui::ControlArray<QPushButton> SSCommand1;

protected:
    void OnLoad() override;
    void Unloaded() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    InvoiceBookLimits limits() const;
    // Enter (forward) or Shift+Tab (back) in a date box.
    void dateBoxLeft(int index);

    InvoiceBookGridModel* model_;
};

// Shows the invoice book, loaded first in the main window's area (or on its own without one)
// when it is not loaded yet.
FFactu& OpenFFactu(QMdiArea* area);

} // namespace kvb
