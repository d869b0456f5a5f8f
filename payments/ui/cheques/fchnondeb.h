// La fenêtre « Chèques émis non débités » : les chèques émis encore non pointés.
// The window "Chèques émis non débités": the cheques issued from the bank journals whose lines are
// still outstanding, by journal and issue date, each with its total on its first line and in green
// when the print log knows it; their duplicates, a letter to the payee and the printed list.
#pragma once

#include "payments/undebited/undebitedcheques.h"
#include "platform/ui/controls/controlarray.h"
#include "platform/ui/windows/window.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

namespace kvb {

class UndebitedGridModel;

class FChNonDeb : public platform::ui::Window {
    Q_OBJECT
public:
    FChNonDeb();

    // Brings RBQ up to date, proposes the accounting date less 6 months, fills the journals and
    // lists. Always true.
    bool init();
    // Lists the cheques of the chosen journal and date.
    void SetData();
    // A date that is not one of the accounting year is emptied; then lists again.
    bool ValidControl();
    // 0 prints the duplicates, 1 the current cheque's duplicate, 2 prints the list, 3 the letter.
    void Command1_Click(int index);
    void ImprListe(bool duplicates);
    // Each activation lists the cheques again (a statement pointed meanwhile removes its cheques),
    // on the row that was current.
    void Form_Activate();

    const QList<UndebitedLine>& Lines() const { return lines_; }

    QLineEdit* Text1_0;
    QComboBox* ComboSel;
    QTableView* SSDBGrid1;
    platform::ui::ControlArray<QPushButton> Command1;
    QLabel* Label4; // the green rows' legend

protected:
    // The activation of the window on its own (the main window's area tells its own).
    void changeEvent(QEvent* event) override;
    // The grid takes the window's height, the buttons and the legend stay under it.
    void resizeEvent(QResizeEvent* event) override;

private:
    const UndebitedLine* current() const;
    QDate before() const;

    QList<UndebitedLine> lines_;
    UndebitedGridModel* model_;
};

} // namespace kvb
