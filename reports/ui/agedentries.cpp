#include "reports/ui/agedentries.h"

#include "accounts/ui/selection/dselcpt.h"
#include "core/records/books/depositaccountmode.h"
#include "reports/aged/agedbalance.h"
#include "reports/ledger/balanceprint.h"
#include "reports/ledger/reportruns.h"
#include "reports/ui/selectioncriteria.h"

#include <algorithm>

namespace kvb {

bool PrintAgedBalance(int& accountType, bool interactive, int silentType, int silentMonth, const QString& silentFrom,
                      const QString& silentTo)
{
    DSelCpt dialog;
    CptSelectionRecord record;
    record.newDepositPeriod = NewDepositAccountMode();
    const QString preset = LastMvtPreset();
    ReportCriteria criteria;
    ReportOutput output = ReportOutput::Silent;
    QString lastMovement = preset.isEmpty() ? QStringLiteral("*") : preset;
    if (interactive) {
        dialog.Load();
        // The age is counted to the end of the period: no period that starts later.
        for (int option : {selectionoption::From, selectionoption::Month})
            dialog.Option4[option].setEnabled(false);
        record.accountType = accountType;
        record.caption = QStringLiteral("Balance agée");
        record.xlsExport = true;
        record.ignoreInterest = true;
        record.lastMovement = lastMovement;
        record.lastMvtPreset = preset;
        if (!AskCptSelection(dialog, record))
            return true;
        accountType = record.accountType;
        lastMovement = record.lastMovement;
        criteria = ReportCriteriaOf(record);
        output = record.xlsExport ? ReportOutput::Export : ReportOutput::Print;
    } else {
        criteria = SilentReportCriteria(dialog, record, silentType, selectionoption::End, silentMonth, silentFrom, silentTo);
    }
    const AgedAccounts kept = AgeBalanceCriteria(criteria, lastMovement);
    const bool done = RunBalanceReport(balancekind::Aged, criteria, output);
    if (!preset.isEmpty())
        AgedCreditCount() = int(std::count_if(kept->begin(), kept->end(),
                                               [](const AgedAccount& account) { return account.periodBalance >= 0.01; }));
    return done;
}

} // namespace kvb
