// Le socle des fenêtres « Communes », « Denrées » et « Départements » : une grille et ses quatre boutons.
// What the farm reference lists share: a grid of rows keyed by their NUM and the buttons
// "Ajouter", "Modifier", "Supprimer" and "Fermer" (Command1(0) to (3)); a double click on a row
// acts as "Modifier". "Modifier" and "Supprimer" do nothing without a current row.
#pragma once

#include "platform/ui/controls/controlarray.h"
#include "platform/ui/windows/window.h"

#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <vector>

namespace kvb::farm {

class FarmTableDialog : public platform::ui::Window {
    Q_OBJECT
public:
    struct Column {
        const char* caption;
        int widthTwips; // 0: hidden
        bool rightAligned;
    };

    FarmTableDialog(const QString& name, const QString& caption, const std::vector<Column>& columns);

    QTableWidget* MSFlexGrid1;
    platform::ui::ControlArray<QPushButton> Command1;

    virtual void Ajouter() = 0;
    virtual void Modifier() = 0;
    virtual void Supprimer() = 0;

    // The NUM of the current row, 0 without one.
    qint32 CurrentNum() const;
    // Makes the row of that NUM current; false when none.
    bool SelectNum(qint32 num);

protected:
    void OnLoad() override;
    void Unloaded() override;

    void ClearRows();
    void AddRow(const QStringList& cells, qint32 num);
    void SelectFirstRow();
    // The column beside the grid, where subclasses add buttons of their own; above the grid, the
    // place for a selector.
    QVBoxLayout* Buttons() const { return buttons_; }
    QVBoxLayout* Top() const { return top_; }

private:
    std::vector<Column> columns_;
    QVBoxLayout* buttons_;
    QVBoxLayout* top_;
};

} // namespace kvb::farm
