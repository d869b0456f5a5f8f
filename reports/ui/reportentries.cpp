/*
 * Starts the balance and ledger prints along two paths that end in the same report runs.
 * Interactively, the selection dialog fills a CptSelectionRecord that ReportCriteriaOf turns into
 * criteria; silently, SilentReportCriteria sets the same dialog from the arguments. The aged and
 * deposit-office kinds leave before any dialog is made. InstallReportWindows puts the interactive
 * path behind the callbacks of ClassPrints().
 */
#include "reports/ui/reportentries.h"

#include "accounts/ui/prints/classprints.h"
#include "accounts/ui/selection/cptselectiondriver.h"
#include "accounts/ui/selection/dselcpt.h"
#include "core/records/books/depositaccountmode.h"
#include "reports/aged/agedbalance.h"
#include "reports/card/fichecpt.h"
#include "reports/ledger/balanceprint.h"
#include "reports/ledger/reportruns.h"
#include "reports/ui/agedentries.h"
#include "reports/ui/selectioncriteria.h"

namespace kvb {

bool PrintBalance(int kind, int& accountType, bool interactive, int silentType, int silentMonth,
                  const QString& silentFrom, const QString& silentTo, const QString& classe)
{
    if (kind == AgedBalanceKind)
        return PrintAgedBalance(accountType, interactive, silentType, silentMonth, silentFrom, silentTo);
    if (kind == TransferListKind)
        return PrintTransferList(classe, TransferNoticeDays());
    if (kind == TransferAlertsKind)
        return SelectTransferAlerts(classe);
    DSelCpt dialog;
    CptSelectionRecord record;
    // Set before the two paths part, so that both start from the deposit-account mode in force.
    record.newDepositPeriod = NewDepositAccountMode();
    if (interactive) {
        dialog.Load();
        // Disabling From, Month and End leaves NoLimit as the date option of a chart of accounts.
        if (kind == balancekind::Chart) {
            for (int option : {selectionoption::From, selectionoption::Month, selectionoption::End})
                dialog.Option4[option].setEnabled(false);
        }
        record.accountType = accountType;
        record.caption = BalanceCaption(kind);
        record.xlsExport = kind != balancekind::Oppositions;
        record.ignoreInterest = kind == balancekind::Balance;
        // A declined selection is not a stopped print: the result is true, nothing is run and the
        // caller's accountType keeps its value.
        if (!AskCptSelection(dialog, record))
            return true;
        accountType = record.accountType;
        // Read after the dialog, because the answer given there decides between export and print,
        // not the value set above.
        const ReportOutput output = record.xlsExport ? ReportOutput::Export : ReportOutput::Print;
        return RunBalanceReport(kind, ReportCriteriaOf(record), output);
    }
    // silentType alone names the accounts here; accountType is neither read nor written. Month 6
    // limits the balance to the end of the sixth month, month 0 sets no limit.
    return RunBalanceReport(
        kind, SilentReportCriteria(dialog, record, silentType, selectionoption::End, silentMonth, silentFrom, silentTo),
        ReportOutput::Silent);
}

bool PrintGrandLivre(int& accountType, bool interactive, int silentType, int silentMonth, bool silentOnePerPage,
                     const QString& silentFrom, const QString& silentTo)
{
    DSelCpt dialog;
    CptSelectionRecord record;
    record.newDepositPeriod = NewDepositAccountMode();
    if (interactive) {
        dialog.Load();
        record.accountType = accountType;
        record.caption = QStringLiteral("Grand-livre");
        record.onePerPage = true;
        if (!AskCptSelection(dialog, record))
            return true;
        accountType = record.accountType;
        return RunGrandLivreReport(ReportCriteriaOf(record), ReportOutput::Print);
    }
    ReportCriteria criteria =
        SilentReportCriteria(dialog, record, silentType, selectionoption::Month, silentMonth, silentFrom, silentTo);
    // Must follow the call above, which fills onePerPage from the record.
    criteria.onePerPage = silentOnePerPage;
    return RunGrandLivreReport(criteria, ReportOutput::Silent);
}

void InstallReportWindows()
{
    // PrintBalance writes the chosen type back through a reference, so it gets a local copy; that
    // choice is dropped when the callback ends.
    ClassPrints().PrintBalance = [](int kind, int classIndex) {
        int type = classIndex;
        PrintBalance(kind, type, true);
    };
    ClassPrints().PrintGrandLivre = [](int classIndex) {
        int type = classIndex;
        PrintGrandLivre(type, true);
    };
    ClassPrints().PrintFicheCpt = [](qint32 cptNum) { PrintFicheCpt(cptNum); };
}

} // namespace kvb
