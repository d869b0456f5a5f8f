// The charges of a lot (MSFlexGrid1 of the lot window's page "Charges") edited in place:
// "Nature", "Montant", "Fraction", "Quotité récupérable", with "Ajouter", "Insérer" and
// "Supprimer". The page is not shown: the grid carries the lot's charges from its load to its save.
#pragma once

#include "core/ui/forms/controls/gridcelleditor.h"
#include "platform/ui/controls/controlarray.h"

#include <QPushButton>
#include <functional>

namespace kvb {

class LotChargesGrid : public GridCellEditor {
    Q_OBJECT
public:
    // modified: called whenever a cell or the rows change.
    LotChargesGrid(QWidget& owner, QTableWidget& grid, std::function<void()> modified);

    // Command2(0) "Ajouter", (1) "Insérer", (2) "Supprimer", in the panel under the grid.
    platform::ui::ControlArray<QPushButton> Command2;
    QWidget* Buttons() const { return buttons_; }
    void Command2_Click(int index);

protected:
    bool CheckCell(QString& text) override;
    void AddRow() override { add(false); }
    void Opened(int col) override;
    void MarkModified() override { modified_(); }

private:
    void add(bool insert);
    void remove();

    QWidget* buttons_;
    std::function<void()> modified_;
};

} // namespace kvb
