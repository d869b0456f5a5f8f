// Le socle des fenêtres « Rapprochements bancaires » et « Relevés CDCNet-EDI » : filtre, dates et grille.
// The frame the two archive windows of the bank reconciliation share: the journal filter, the two
// statement dates (checked when left by Enter or Tab, the list read again when left), the grid
// with its caption, and the buttons; the first button acts on the chosen row and is enabled once
// a row is clicked.
#pragma once

#include "platform/ui/controls/controlarray.h"
#include "platform/ui/windows/window.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace kvb {

struct ArchiveGridColumn {
    const char* caption;
    int twips;
    Qt::Alignment alignment;
};

class ArchiveListWindow : public platform::ui::Window {
    Q_OBJECT
public:
    // A date field left by Enter or Tab: a text that is not a date of the exercise is cleared.
    bool ValidControl(QLineEdit* control);
    // Reads the list again from the filters.
    virtual void LoadList() = 0;
    virtual void Command1_Click(int index) = 0;

    QComboBox* Combo1;
    platform::ui::ControlArray<QLineEdit> Text1; // 0 "Relevés du", 1 "au"
    QLabel* SSDBGrid1Caption;
    QTableWidget* SSDBGrid1;
    platform::ui::ControlArray<QPushButton> Command1;

protected:
    ArchiveListWindow(const QString& name, const QList<ArchiveGridColumn>& columns, const QStringList& buttons);

    void OnLoad() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    // The grid's rows; the row buttons disabled, "Imprimer la liste" (index 1) enabled with rows.
    void ShowRows(const QList<QStringList>& rows, const QString& emptyCaption, const QString& caption);
    // The current row, -1 when none.
    int CurrentRow() const;
    // The subtitle of the list's print.
    QString ListSubtitle() const;

private:
    QList<ArchiveGridColumn> columns_;
};

} // namespace kvb
