// La fenêtre « Autres charges » d'un lot ou d'un bail : le détail des autres charges.
// The other charges of a lot or a lease, DCharges: the detail of other charges (CHAUTREDET) in a
// grid edited in place ("Code", "Libellé", "Montant", "Début", "Fin"), with "Ajouter", "Insérer",
// "Supprimer", "Ok" and "Annuler" and the total of the amounts.
//
// A caller uses EditChargesDetail; the lot and lease windows give the title.
#pragma once

#include "platform/ui/controls/controlarray.h"
#include "platform/ui/windows/window.h"

#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

namespace kvb {

class GridCellEditor;

class DCharges : public platform::ui::Window {
    Q_OBJECT
public:
    explicit DCharges(QWidget* parent = nullptr);

    QTableWidget* MSFlexGrid1; // column 0 hidden, then the five fields of a line
    // 0 "Ajouter", 1 "Insérer", 4 "Supprimer", 2 "Ok", 3 "Annuler".
    platform::ui::ControlArray<QPushButton> Command1;
    QLabel* lTot;
    // 1 after "Ok", 0 after "Annuler" or any other closing.
    int retVal = 0;

    // The caption, and the grid filled from the detail with its total.
    void init(const QString& title, const QString& detail);
    // The grid written back as a detail (rows of amount 0 left out).
    QString GetChAutDet() const;
    void Command1_Click(int index);
    // The editor Text1 over the current cell (row 1 is the first data row).
    GridCellEditor& Editor() const { return *editor_; }

protected:
    void OnLoad() override;

private:
    friend class ChargesGridEditor;
    void maintainTot();
    void add(bool insert);
    void remove();

    GridCellEditor* editor_;
};

// The dialog on detail, shown modally: true when "Ok" changed it, detail then holds the new text.
bool EditChargesDetail(const QString& title, QString& detail);

} // namespace kvb
