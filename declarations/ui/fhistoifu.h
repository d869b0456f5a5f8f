// FHistoIFU, "Prélèvements sur intérêts et Déclarations IFU..." of the prints menu: the levies
// withheld on the interest paid to clients for a month or a year, line by line (tab 0) and by
// beneficiary (tab 1), with the search, the beneficiary summary print and the monthly 2777 aid.
// The annual declaration tabs (2 and 3) keep an empty panel until the declarations exist.
#pragma once

#include "declarations/ifu/ifuhistory.h"
#include "platform/ui/controlarray.h"
#include "platform/ui/window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>

class QMdiArea;

namespace kvb {

class FHistoIFU : public platform::ui::Window {
    Q_OBJECT
public:
    explicit FHistoIFU(QWidget* parent = nullptr);

    // Fills the window for the period of its period strip; always true.
    bool init();
    // Monthly kind, the month "MM/YYYY" chosen when listed, tab 0.
    void SelectMois(const QString& month);
    // The month chosen, its 2777 aid run, then the window unloaded; nothing when it is not listed.
    void do2777(const QString& month);
    bool need2777D() const { return false; }
    // The six beneficiary totals are shown on tab 1 only.
    void MaintainLblTot();
    // The search of the tab's group: from the first row, or the next one; the previous one.
    bool doFind(bool fromStart);
    bool doFindPrevious();
    // A search box validated: the account or beneficiary looked up, then the first search; false
    // when the target is in no row.
    bool ValidControl(int index, QString& message);
    // The monthly declaration (2777 aid).
    void Command1_Click();
    // The beneficiary summary print (Command8 on tab 1, Command9 on tab 0).
    void PrintSummary();
    // Search buttons 0 to 5.
    void Command2_Click(int index);

    const IfuHistory& History() const { return history_; }
    qint32 AccountTarget() const { return numCPTrech_; }
    qint32 BeneficiaryTarget() const { return numINTERVrech_; }

    QTabWidget* SSTab1 = nullptr;
    QLabel* Label1 = nullptr;
    QComboBox* Combo1 = nullptr; // months
    QComboBox* Combo3 = nullptr; // years
    QComboBox* Combo4 = nullptr; // "Mensuelle", "Annuelle"
    QComboBox* Combo5 = nullptr; // declaration kind of tabs 2 and 3, never shown
    QTableWidget* SSDBGrid1 = nullptr;
    QTableWidget* SSDBGrid2 = nullptr;
    QTableWidget* SSDBGrid3 = nullptr;
    QFrame* Picture1 = nullptr; // the pop-up detail of tab 0
    QPlainTextEdit* Text1 = nullptr;
    QFrame* Picture5 = nullptr;
    QPlainTextEdit* Text2 = nullptr;
    platform::ui::ControlArray<QComboBox> Combo2;
    platform::ui::ControlArray<QLineEdit> Text3;
    platform::ui::ControlArray<QPushButton> Command2;
    QPushButton* Command1 = nullptr;
    QPushButton* Command3 = nullptr;
    QPushButton* Command7 = nullptr;
    QPushButton* Command8 = nullptr;
    QPushButton* Command9 = nullptr;
    QPushButton* Command10 = nullptr;
    QPushButton* Command11 = nullptr;
    QPushButton* Command13 = nullptr;
    QPushButton* btFocus = nullptr;
    QCheckBox* Check1 = nullptr;
    QLabel* lTot2777 = nullptr;
    QLabel* lTot2777_1 = nullptr;
    QLabel* lTot2777_2 = nullptr;
    QLabel* lTotBrut = nullptr;
    QLabel* lTotPart = nullptr;
    QLabel* lTotOblig = nullptr;
    QLabel* lTotSoc = nullptr;
    QLabel* lTotPrel = nullptr;
    QLabel* lTotNet = nullptr;

protected:
    void OnLoad() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildTab0(QWidget* tab);
    void buildTab1(QWidget* tab);
    void buildSearchRow(QWidget* tab, int group, int first);
    void fillPeriodLists();
    void tabChanged(int tab);
    void periodChanged();
    void fillLineGrid(QTableWidget* grid, const QList<IfuLevyLine>& lines, bool detail);
    void selectBeneficiary(int row);
    void showLineDetail(QTableWidget* grid, const QList<IfuLevyLine>& lines, QPlainTextEdit* box);
    void openNotice(const QString& file);
    int searchGroup() const;
    QTableWidget* searchGrid(int group) const;
    bool rowMatches(int group, int row) const;

    IfuHistory history_;
    bool filling_ = false;
    bool validating_ = false;
    bool bPremiereSynthese_ = true;
    qint32 numCPTrech_ = 0;
    qint32 numINTERVrech_ = 0;
};

// The prints menu's entry: after access right 18, the window captioned caption, filled and shown.
// Answers the window shown, nullptr when refused.
FHistoIFU* OpenFHistoIFU(QMdiArea* area, const QString& caption);

} // namespace kvb
