#include "accounts/ui/selection/criteriacontrols.h"

#include "accounts/accountlist/accountlistcriteria.h"
#include "core/records/prefs/prefs.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>

namespace kvb {

void ApplyRangeChoice(bool range, QLineEdit& from, QLineEdit& to)
{
    for (QLineEdit* box : {&from, &to}) {
        box->clear();
        box->setEnabled(range);
    }
    if (range)
        from.setFocus();
}

void ApplyBalanceChoice(int balance, QComboBox& moreOrLess, QLineEdit& amount)
{
    const bool limited = balance == accountlistbalance::Debiteurs || balance == accountlistbalance::Crediteurs;
    moreOrLess.setEnabled(limited);
    amount.setEnabled(limited);
    if (!limited) {
        amount.clear();
        return;
    }
    moreOrLess.setCurrentIndex(0);
    amount.setText(QStringLiteral("0.01"));
    amount.setFocus();
    amount.selectAll();
}

void ApplyReferenceChoice(int choice, QLineEdit& reference, QListWidget& list)
{
    reference.clear();
    reference.setEnabled(choice == accountlistref::Particuliere);
    list.clear();
    list.setVisible(choice >= accountlistref::Notaire);
    if (choice == accountlistref::Particuliere)
        reference.setFocus();
    if (choice >= accountlistref::Notaire)
        list.addItems(AccountListRefItems(ReadPref(choice == accountlistref::Notaire ? Pref::RefNotaire : Pref::RefClerc)));
}

int ChosenOption(const platform::ui::ControlArray<QRadioButton>& options)
{
    for (int i = 0; options.Exists(i); ++i) {
        if (options[i].isChecked())
            return i;
    }
    return 0;
}

} // namespace kvb
