// La fenêtre « Chèques et reçus édités » : le journal des chèques et reçus imprimés.
// The window "Chèques et reçus édités": the print log searched by address, account, amount and
// date with their tolerances, by kind of document and state; the list printed, and the duplicate
// of a row.
#pragma once

#include "payments/printedlog/printedsearch.h"
#include "platform/ui/controls/controlarray.h"
#include "platform/ui/windows/window.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

namespace kvb {

class PrintedGridModel;

class FLcrimp : public platform::ui::Window {
    Q_OBJECT
public:
    FLcrimp();

    // 0 search, 1 close, 2 print the list, 3 duplicate of the current row.
    void Command1_Click(int index);
    void Check1_Click(int index);
    // By the box: the account looked up, the date of the year kept, amounts rewritten, days
    // rounded down. Always true.
    bool ValidControl(int index);
    void Impr();

    const PrintedResult& Result() const { return result_; }

    platform::ui::ControlArray<QCheckBox> Check1; // 0 address, 1 account, 2 amount, 3 date
    // 0 address, 1 account, 3 amount, 4 its tolerance, 5 date, 6 its days.
    platform::ui::ControlArray<QLineEdit> Text1;
    QComboBox* Combo1;
    QComboBox* Combo2;
    platform::ui::ControlArray<QPushButton> Command1;
    QTableView* SSDBGrid1;
    QLabel* SSDBGrid1Caption;

protected:
    void OnLoad() override;

private:
    PrintedCriteria criteria() const;

    QString start_;
    qint32 account_ = 0;
    bool filling_ = false;
    PrintedResult result_;
    PrintedGridModel* model_;
};

} // namespace kvb
