// The "Historique" tab of the account windows: the lines of the account (or of the journal) shown,
// over the window's period and from the exercise chosen, with the balance above them; the period
// ("Limite chronologique..."), the switch between one amount column and debit and credit columns
// ("D/C"), the copy of the lines, the jump to the journal window and, in FCptG, the change of a
// line's management code.
#pragma once

#include "accounts/entries/cptecrquery.h"
#include "accounts/ui/entrylinesmodel.h"
#include "platform/db/database.h"
#include "platform/ui/controlarray.h"

#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QWidget>

namespace kvb {

class FCpt;

class CptEntriesTab : public QWidget {
    Q_OBJECT
public:
    explicit CptEntriesTab(FCpt& window);
    ~CptEntriesTab() override;

    QTableView* SSDBGrid2;
    platform::ui::ControlArray<QLabel> LSolde; // 0 the balance (or the period total), 1 "Solde à venir"
    QLabel* lblLibSolde;
    QPushButton* Command1;   // "Limite chronologique..."
    QPushButton* Command2;   // "Exercice..."
    QPushButton* SSCommand2; // "D/C"
    bool bAnt = false;       // a previous exercise is shown

    EntryLinesModel& Data2() { return model_; }
    const CptEcrQuery& Query() const { return query_; }
    // The database whose lines are shown.
    platform::db::Database ShownDb() const;

    // An account was loaded: the open year, the tab captioned "Historique".
    void Reset();
    // BuildCptEcrQuery: the lines of the window's record on db, its balance or the period total.
    void BuildCptEcrQuery(platform::db::Database db);
    // "Limite chronologique...".
    void AskLimiteChrono();
    // "Exercice...": the main window's popup chooses the exercise shown.
    void Command2_Click();
    // The exercise database at path is shown (the open year's path: back to it).
    void ChooseExercise(const QString& path);
    // ShowSoldesFicheCpt: the balance labels, while the tab is the current one.
    void ShowSoldesFicheCpt();
    // "D/C": the other amount layout, for every window and workstation.
    void SSCommand2_Click();
    void LayoutGridDebitCredit();
    // A double-click on row: FCptG with Ctrl changes its management code; otherwise the journal
    // window opens on the line.
    void SSDBGrid2_DblClick(int row, bool ctrl);
    // "Copier les écritures": the lines listed, oldest first.
    void CopyEntries();

private:
    void closeShownExercise();
    void showPopup(const QPoint& position);
    void selectLine(qint32 num);

    FCpt& window_;
    EntryLinesModel model_{EntryLinesModel::Layout::Account};
    CptEcrQuery query_;
    platform::db::Database shownDb_; // a previous exercise; Nothing for the open year
};

} // namespace kvb
