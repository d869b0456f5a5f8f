/*
 * Carries a selection record through the account selection dialog and back. When not silent, the
 * record first sets the controls and the dialog is shown modally; when silent, setClause works
 * from the controls as they stand. Both ways then meet: res decides whether the clause, dates and
 * options are copied into the record, and the dialog is unloaded last because all of it is read
 * from its controls and members.
 */
#include "accounts/ui/selection/cptselectiondriver.h"

#include "accounts/ui/selection/criteriacontrols.h"
#include "accounts/ui/selection/dselcpt.h"
#include "core/records/prefs/prefs.h"

#include <algorithm>

namespace kvb {

bool RunCptSelection(DSelCpt& dialog, CptSelectionRecord& record, bool silent)
{
    if (!dialog.IsLoaded())
        dialog.Load();
    // Cleared before anything else, so a selection given up leaves no earlier clause in where.
    record.where.clear();
    if (silent) {
        if (record.printReminder)
            dialog.CheckRel->setEnabled(false);
        dialog.setClause();
    } else {
        dialog.Command1[2].setVisible(record.xlsExport);
        dialog.SetCaption(record.caption);
        dialog.iIgnoreInterets = record.ignoreInterest;
        dialog.iCrpcen = record.crpcen;
        dialog.newDepositPeriod = record.newDepositPeriod;
        // accountType is one more than the entry's data: type 3 looks for data 2. An unknown type
        // makes findData return -1, which max turns into the first entry. The way back, further
        // down, adds the 1 again.
        dialog.Combo1->setCurrentIndex(std::max(0, dialog.Combo1->findData(record.accountType - 1)));
        dialog.Combo1_Click();
        // After the class: choosing a class enables the box for the client classes.
        if (record.printReminder)
            dialog.CheckRel->setEnabled(false);
        if (record.onePerPage)
            dialog.Check2->setEnabled(true);
        if (record.lastMovement == QLatin1String("*")) {
            dialog.Label1[1].show();
            dialog.Combo8->show();
            dialog.Combo8->setCurrentIndex(1);
            dialog.Option2[2].setChecked(true);
            dialog.Option2_Click(2);
            dialog.Command2_Click();
        }
        dialog.Show(platform::ui::ShowMode::Modal);
    }
    const int answer = dialog.res.trimmed().toInt();
    bool chosen = false;
    // 0 and 2 both accept the selection, and 2 also sets xlsExport. With any other number the
    // function returns false and this block is skipped.
    if (answer == 0 || answer == 2) {
        chosen = true;
        record.xlsExport = answer == 2;
        record.where = dialog.lWhere;
        record.boundWhere = dialog.clause.where;
        record.values = dialog.clause.values;
        record.description = dialog.lWhereLib;
        record.order = dialog.lOrder;
        record.printReminder = dialog.CheckRel->isChecked();
        record.ignoreInterest = dialog.Check1->isChecked();
        record.crpcen = dialog.CheckCRPCEN->isChecked();
        CptSelectionPeriodChoice period;
        period.option = ChosenOption(dialog.Option4);
        // List positions start at 0 and months at 1, so position 2 gives month 3.
        period.onlyMonth = dialog.Combo5->currentIndex() + 1;
        period.endMonth = dialog.Combo6->currentIndex() + 1;
        period.fromText = dialog.Text1[4].text();
        period.toText = dialog.Text1[5].text();
        const QString accounting = ReadPref(Pref::DateComptable);
        const CptSelectionPeriod dates = CptSelectionDates(period, accounting, ReadPref(Pref::DateReouvertureExercice));
        record.fromDate = dates.from;
        record.toDate = dates.to;
        // isVisibleTo asks whether Combo8 would show if the dialog did. Plain isVisible would be
        // false here, as the dialog is hidden again or was never shown. A preset last movement is
        // left untouched.
        if (record.lastMvtPreset.isEmpty() && dialog.Combo8->isVisibleTo(&dialog))
            record.lastMovement = CptSelectionLastMovement(dialog.Combo8->currentIndex(), dialog.Text1[6].text(), accounting,
                                                           record.lastMovement);
        record.balance = dialog.lSolde;
        record.onePerPage = dialog.Check2->isChecked();
        record.accountType = dialog.Combo1->currentData().toInt() + 1;
    }
    QStringList references;
    for (int i = 0; i < dialog.List1->count(); ++i) {
        if (dialog.List1->item(i)->isSelected())
            references << dialog.List1->item(i)->text();
    }
    // Selected rows A and B give "A/B"; with no row selected the record keeps the references it
    // had.
    if (!references.isEmpty())
        record.references = references.join(u'/');
    dialog.Unload();
    return chosen;
}

bool AskCptSelection(DSelCpt& dialog, CptSelectionRecord& record)
{
    return RunCptSelection(dialog, record, false);
}

bool ApplyCptSelection(DSelCpt& dialog, CptSelectionRecord& record)
{
    return RunCptSelection(dialog, record, true);
}

} // namespace kvb
