// The oppositions of the account window (MSFlexGrid1) edited in place (the editor Text2):
// "Motif", "Montant", "Date", "Tiers", "Réglé le", with "Ajouter", "Insérer" and "Supprimer".
#pragma once

#include "accounts/ui/controls/flexgrideditor.h"

namespace kvb {

class OppoGridEditor : public FlexGridEditor {
    Q_OBJECT
public:
    OppoGridEditor(FCpt& window, QTableWidget& grid);

    // Command3(0) "Ajouter", (1) "Insérer", (2) "Supprimer", in the panel under the grid.
    platform::ui::ControlArray<QPushButton> Command3;
    QWidget* Buttons() const { return buttons_; }

    void Command3_Click(int index);

protected:
    bool CheckCell(QString& text) override;
    void AddRow() override { add(false); }
    void Opened(int col) override;

private:
    void add(bool insert);
    void remove();

    QWidget* buttons_;
};

} // namespace kvb
