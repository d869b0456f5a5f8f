// La fenêtre « Journal de bord » (ou « Historique 'Gestion des utilisateurs' ») : le journal d'activité.
// The activity journal window: "Journal de bord" (every kind) or "Historique 'Gestion des
// utilisateurs'" (the user manager's kinds), searched by kind, user concerned and dates, shown
// with the continuation lines of an operation in ditto marks, and printed.
#pragma once

#include "platform/ui/controls/controlarray.h"
#include "platform/ui/windows/window.h"
#include "shell/users/userhistosearch.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

namespace kvb {

class UserHistoGridModel;

class DRechUserHisto : public platform::ui::Window {
    Q_OBJECT
public:
    DRechUserHisto();

    // Prepares the window in the mode and loads that mode's whole journal.
    void init(int mode);
    // 0 "Chercher", 1 "Fermer", 2 "Imprimer".
    void Command1_Click(int index);
    void Check1_Click(int index);
    // A date field that holds no date is emptied; always true.
    bool ValidControl(int index, QString& message);
    void Impr();

    // The result shown.
    const QList<UserHistoRow>& Rows() const { return rows_; }

    platform::ui::ControlArray<QCheckBox> Check1; // 0 type, 1 user, 2 dates
    QComboBox* Combo1;
    platform::ui::ControlArray<QLineEdit> Text1; // 0 user, 1 from, 2 to
    platform::ui::ControlArray<QPushButton> Command1;
    QTableView* SSDBGrid1;
    QLabel* SSDBGrid1Caption;

private:
    UserHistoCriteria criteria() const;
    void show(const QList<UserHistoRow>& rows);

    int mode_ = userhistomode::Journal;
    QList<UserHistoRow> rows_;
    UserHistoGridModel* model_;
    QLabel* dateUntil_;
};

} // namespace kvb
