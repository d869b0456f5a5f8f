// La fenêtre « Liste de comptes » : les comptes d'une classe selon des critères, cochés pour une action.
// The account list of the utilities: the accounts of one class meeting the criteria, ticked
// one by one or all at once, their totals, the printed list and one action run on every ticked
// account.
#pragma once

#include "accounts/accountlist/accountlistsearch.h"
#include "accounts/accountlist/accountlistticks.h"
#include "platform/ui/controls/controlarray.h"
#include "platform/ui/windows/window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <functional>

namespace kvb {

class FListeCPT : public platform::ui::Window {
    Q_OBJECT
public:
    explicit FListeCPT(QWidget* parent = nullptr);

    // 0 class, 1 category, 2 "de plus de"/"de moins de", 3 sort, 4 direction, 5 action.
    platform::ui::ControlArray<QComboBox> Combo1;
    QComboBox* ComboRel;
    platform::ui::ControlArray<QRadioButton> Option1; // "Tous", "De"
    platform::ui::ControlArray<QRadioButton> Option2; // balance 0 to 4
    platform::ui::ControlArray<QRadioButton> Option3; // references 0 to 3
    // 0, 1 title range; 2 amount; 3 reference; 4 last entry before; 5 fees settled before.
    platform::ui::ControlArray<QLineEdit> Text1;
    QListWidget* List1;
    QCheckBox* Check1;
    platform::ui::ControlArray<QPushButton> Command1;
    QTableWidget* SSDBGrid2;
    QLabel* GridCaption;
    QLabel* lTotDEB;
    QLabel* lTotCre;

    const AccountListTicks& List() const { return ticks_; }
    const QString& CriteriaTitle() const { return title_; }

    void Recherche();
    qint32 GetElem();
    void SupprimeElem();
    bool IsSelected(qint32 num) const;
    void Pointe(bool giveFocus, qint32 num);
    void FinMailing();
    void ImprListe();
    void MantainTitre();
    // Checks and completes box Text1(index) by its tag; false keeps the focus in it.
    bool ValidControl(int index, QString& message);

    // The buttons, by index.
    void Command1_Click(int index);
    void Option1_Click(int index);
    void Option2_Click(int index);
    void Option3_Click(int index);
    void Combo1_Click(int index);
    // Ticks or unticks a row.
    void ToggleRow(int row);

protected:
    void OnLoad() override;
    void Unloaded() override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    AccountListCriteria criteria() const;
    void fillGrid();
    void refreshRow(int row);
    void showTotals();
    void clearAll();
    void runAction();
    void changeReminderLevels();
    void printAccounts();
    // The print dialog, then the job built by build with the list hidden, then its output.
    void printJob(const std::function<void(const QString& title)>& build);
    QString classItem() const;

    AccountListTicks ticks_;
    QString title_;
};

// "Listes de comptes...": the one list window, loaded when needed, deleted once unloaded.
void OpenFListeCPT();

} // namespace kvb
