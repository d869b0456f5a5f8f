// The co-owners of an owner account (MSFlexGrid2 of FCptG) edited in place (the editor Text3):
// "Propriétaire", chosen among the accounts of the window's class, and "Part", with "Ajouter" and
// "Supprimer". Column 0 keeps the co-owner's CPT.NUM.
#pragma once

#include "accounts/ui/controls/flexgrideditor.h"

namespace kvb {

class IndivGridEditor : public FlexGridEditor {
    Q_OBJECT
public:
    IndivGridEditor(FCpt& window, QTableWidget& grid);

    // Command3(5) "Ajouter", (3) "Supprimer", in the panel under the grid.
    platform::ui::ControlArray<QPushButton> Command3;
    QWidget* Buttons() const { return buttons_; }

    void Command3_Click(int index);

protected:
    bool CheckCell(QString& text) override;
    bool StaysOnEmpty(int col) const override { return col == 2; }
    void AddRow() override;

private:
    bool checkCoOwner(QString& text);

    QWidget* buttons_;
};

} // namespace kvb
