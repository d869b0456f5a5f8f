// La fenêtre « Sélection des comptes » : la classe, les comptes, la période et l'ordre d'une édition.
// The account selection dialog of the account reports and letter series: which class, which
// accounts (range, balance, references, category), which period and in which order. It runs no
// query: setClause turns its controls into the condition, the sort, the balance code and the
// description that the driver (cptselectiondriver.h) hands to the caller.
#pragma once

#include "accounts/accountlist/cptselection.h"
#include "platform/ui/controls/controlarray.h"
#include "platform/ui/windows/window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

namespace kvb {

class DSelCpt : public platform::ui::Window {
    Q_OBJECT
public:
    explicit DSelCpt(QWidget* parent = nullptr);

    QComboBox* Combo1; // "Type de comptes"
    QComboBox* Combo2; // "de plus de" / "de moins de"
    QComboBox* Combo3; // sort
    QComboBox* Combo4; // direction
    QComboBox* Combo5; // "Uniquement le mois de "
    QComboBox* Combo6; // "Limité à fin"
    QComboBox* Combo7; // category
    QComboBox* Combo8; // last movement
    platform::ui::ControlArray<QRadioButton> Option1;
    platform::ui::ControlArray<QRadioButton> Option2;
    platform::ui::ControlArray<QRadioButton> Option3;
    platform::ui::ControlArray<QRadioButton> Option4;
    platform::ui::ControlArray<QLineEdit> Text1; // 0, 1 range; 2 amount; 3 reference; 4, 5 dates; 6 last movement
    platform::ui::ControlArray<QLabel> Label1;   // 1 "Dernier mouvement "
    QListWidget* List1;
    QCheckBox* Check1;
    QCheckBox* Check2;
    QCheckBox* Check3;
    QCheckBox* Check4;
    QCheckBox* Check5;
    QCheckBox* CheckCRPCEN;
    QCheckBox* CheckRel;
    platform::ui::ControlArray<QPushButton> Command1; // "Ok", "Annuler", "Export XLS"
    QPushButton* Command2;

    // The results of setClause and the button that closed the dialog.
    QString lWhere, lOrder, lSolde, lWhereLib;
    CptSelectionClause clause;
    QString res;
    bool iIgnoreInterets = false;
    bool iCrpcen = false;
    // The new deposit-account period is in force (the caller knows it).
    bool newDepositPeriod = false;

    void setClause();
    void Command2_Click();
    void Command1_Click(int index);
    void Combo1_Click();
    void Option1_Click(int index);
    void Option2_Click(int index);
    void Option3_Click(int index);
    void Option4_Click(int index);
    void Combo8_Click();
    // Completes a date box on focus loss; a text that gives no date empties it.
    void CompleteDate(int index);

protected:
    void OnLoad() override;
    void QueryUnload(bool& cancel, platform::ui::UnloadMode mode) override;

private:
    CptSelectionChoices choices() const;
    void tickOnly(QCheckBox* ticked);

    QGroupBox* frameComptes_;
    QGroupBox* frameSolde_;
    QGroupBox* frameRefs_;
    QGroupBox* frameTri_;
    QGroupBox* frameSelection_;
};

} // namespace kvb
