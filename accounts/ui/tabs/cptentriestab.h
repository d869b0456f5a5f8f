// L'onglet « Historique » de la fiche compte : les lignes du compte sur la période, avec le solde.
// The "Historique" tab of the account windows: the lines of the account (or of the journal) shown,
// over the window's period and from the exercise chosen, with the balance above them; the period
// ("Limite chronologique..."), the switch between one amount column and debit and credit columns
// ("D/C"), the copy of the lines, the jump to the journal window and, in FCptG, the change of a
// line's management code. A client account of FCpt lists its lines as text instead (SSDBGrid6),
// with its fee invoices folded as ComboGroup says and its archived years first when CheckArchive
// is ticked.
#pragma once

#include "accounts/entries/cptecrquery.h"
#include "accounts/ui/tabs/clientlinesmodel.h"
#include "accounts/ui/lookup/entrylinesmodel.h"
#include "platform/db/files/database.h"
#include "platform/ui/controls/controlarray.h"

#include <QCheckBox>
#include <QComboBox>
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
    QPushButton* Command4;   // "Rubrique TDB...", general accounts of FCpt
    QTableView* SSDBGrid6;   // a client account's lines, archived years included
    QComboBox* ComboGroup;   // how the fee invoices are folded
    QCheckBox* CheckArchive; // "Inclure l'archive"
    QLabel* Label9;          // FCptG tenants: their receipts still under the cashing delay
    QLabel* Label12;         // "Ch./Délai", shown with Label9
    bool bAnt = false;       // a previous exercise is shown

    EntryLinesModel& Data2() { return model_; } // tests alone: the tests read the window's state through it
    ClientLinesModel& Lines6() { return lines6_; } // tests alone: the tests read the window's state through it
    // The client grid takes the place of SSDBGrid2.
    bool ClientView() const { return !SSDBGrid6->isHidden(); }
    const CptEcrQuery& Query() const { return query_; }
    // The database whose lines are shown.
    platform::db::Database ShownDb() const;

    // An account was loaded: the open year, the tab captioned "Historique".
    void Reset();
    // BuildCptEcrQuery: the lines of the window's record on db, its balance or the period total.
    void BuildCptEcrQuery(platform::db::Database db);
    // RequeryKeepRow: the lines read again from the exercise shown, the same line selected.
    void RequeryKeepRow();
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
    // PrepareCptEcrArchGrid and FillCptEcrArchGrid: the client grid, for a client account of FCpt
    // shown from a year's database (not an archive copy); the entries grid otherwise.
    void PrepareCptEcrArchGrid();
    void FillCptEcrArchGrid();
    void ComboGroup_Click();
    void CheckArchive_Click();
    // With Ctrl: the account's number checked against the archive; the window closes after a repair.
    void CheckArchive_MouseDown(bool ctrl);
    // A line of the open year opens the journal window; an archive line only says it is not of it.
    void SSDBGrid6_DblClick(int row);
    // "Rubrique TDB...": the dashboard headings counting the balance shown (the selected line's).
    void Command4_Click();
    // A double-click on row: FCptG with Ctrl changes its management code; otherwise the journal
    // window opens on the line.
    void SSDBGrid2_DblClick(int row, bool ctrl);
    // "Copier les écritures": the lines listed, oldest first; the client grid's rows as it shows them.
    void CopyEntries();
    // The lines chosen in the grid shown, "/<NUM>/<NUM>/.../" when more than one is, "" otherwise.
    QString SelectedEntries() const;
    // The first line of entry noecr becomes the selected one in the grid shown (none: unchanged).
    void SelectEntry(qint32 noecr);

private:
    void showReceiptsOnDelay(platform::db::Database db, const QString& classe, qint32 num);
    void closeShownExercise();
    void showPopup(const QPoint& position);
    void showPopup6(const QPoint& position);
    bool eventFilter(QObject* watched, QEvent* event) override;
    void selectLine(qint32 num);

    FCpt& window_;
    EntryLinesModel model_{EntryLinesModel::Layout::Account};
    ClientLinesModel lines6_;
    CptEcrQuery query_;
    platform::db::Database shownDb_; // a previous exercise; Nothing for the open year
};

} // namespace kvb
