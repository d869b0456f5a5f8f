/*
 * Turns an account selection into report criteria. A silent run sets the dialog's controls as a
 * user would, lets ApplyCptSelection evaluate them into the record, copies the record into
 * criteria and puts the caller's dates on top; an interactive run needs the copy alone.
 */
#include "reports/ui/selectioncriteria.h"

#include "accounts/ui/selection/dselcpt.h"

namespace kvb {

namespace {

// The silent preset: the account type and one date option with its month.
void selectioncriteriaPreset(DSelCpt& dialog, int accountType, int option, int month)
{
    // The dialog is loaded before its controls are set, and the click handlers are called
    // explicitly after each choice so that the dialog reacts as it would to a user.
    dialog.Load();
    // Account types count from 1 and combo entries from 0: type 1 is entry 0.
    dialog.Combo1->setCurrentIndex(accountType - 1);
    dialog.Combo1_Click();
    const int chosen = month != 0 ? option : selectionoption::NoLimit;
    dialog.Option4[chosen].setChecked(true);
    dialog.Option4_Click(chosen);
    // Month has its own list, Combo5; the other limit uses Combo6. End with month 6 selects entry
    // 5 of Combo6.
    if (month != 0)
        (option == selectionoption::Month ? dialog.Combo5 : dialog.Combo6)->setCurrentIndex(month - 1);
}

} // namespace

// The record's xlsExport is not carried over: it concerns the output, which the caller chooses
// separately.
ReportCriteria ReportCriteriaOf(const CptSelectionRecord& record)
{
    ReportCriteria criteria;
    criteria.accountType = record.accountType;
    criteria.where = record.boundWhere;
    criteria.values = record.values;
    criteria.order = record.order;
    criteria.fromDate = record.fromDate;
    criteria.toDate = record.toDate;
    criteria.description = record.description;
    criteria.balance = record.balance;
    criteria.references = record.references;
    criteria.onePerPage = record.onePerPage;
    criteria.printReminder = record.printReminder;
    criteria.ignoreInterest = record.ignoreInterest;
    criteria.crpcen = record.crpcen;
    return criteria;
}

ReportCriteria SilentReportCriteria(DSelCpt& dialog, CptSelectionRecord& record, int accountType, int option, int month,
                                    const QString& from, const QString& to)
{
    selectioncriteriaPreset(dialog, accountType, option, month);
    record.accountType = accountType;
    ApplyCptSelection(dialog, record);
    ReportCriteria criteria = ReportCriteriaOf(record);
    // Applied after the evaluation, so a given date wins over the preset's; an empty one leaves
    // the preset's date, and each bound is replaced independently.
    if (!from.isEmpty())
        criteria.fromDate = from;
    if (!to.isEmpty())
        criteria.toDate = to;
    return criteria;
}

} // namespace kvb
