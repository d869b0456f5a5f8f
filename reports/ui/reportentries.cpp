#include "reports/ui/reportentries.h"

#include "accounts/ui/classprints.h"
#include "accounts/ui/cptselectiondriver.h"
#include "accounts/ui/dselcpt.h"
#include "core/records/depositaccountmode.h"
#include "reports/card/fichecpt.h"
#include "reports/ledger/agedbalancehook.h"
#include "reports/ledger/balanceprint.h"
#include "reports/ledger/reportruns.h"

namespace kvb {

namespace {

// "Pas de limite", "Limité à partir du", "Uniquement le mois de ", "Limité à fin".
constexpr int reportentriesNoLimit = 0;
constexpr int reportentriesFrom = 1;
constexpr int reportentriesMonth = 2;
constexpr int reportentriesEnd = 3;

ReportCriteria reportentriesCriteria(const CptSelectionRecord& record)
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

// The silent preset: the account type and one date option with its month.
void reportentriesPreset(DSelCpt& dialog, int accountType, int option, int month)
{
    dialog.Load();
    dialog.Combo1->setCurrentIndex(accountType - 1);
    dialog.Combo1_Click();
    const int chosen = month != 0 ? option : reportentriesNoLimit;
    dialog.Option4[chosen].setChecked(true);
    dialog.Option4_Click(chosen);
    if (month != 0)
        (option == reportentriesMonth ? dialog.Combo5 : dialog.Combo6)->setCurrentIndex(month - 1);
}

// The criteria of a silent run: the preset evaluated, then the caller's dates.
ReportCriteria reportentriesSilent(DSelCpt& dialog, CptSelectionRecord& record, int accountType, int option, int month,
                                   const QString& from, const QString& to)
{
    reportentriesPreset(dialog, accountType, option, month);
    record.accountType = accountType;
    ApplyCptSelection(dialog, record);
    ReportCriteria criteria = reportentriesCriteria(record);
    if (!from.isEmpty())
        criteria.fromDate = from;
    if (!to.isEmpty())
        criteria.toDate = to;
    return criteria;
}

} // namespace

bool PrintBalance(int kind, int& accountType, bool interactive, int silentType, int silentMonth,
                  const QString& silentFrom, const QString& silentTo, const QString& classe)
{
    if (IsAgedBalanceKind(kind)) {
        AgedBalanceCall call{kind, accountType, interactive, silentType, silentMonth, silentFrom, silentTo, classe};
        const bool done = RunAgedBalance(call);
        accountType = call.accountType;
        return done;
    }
    DSelCpt dialog;
    CptSelectionRecord record;
    record.newDepositPeriod = NewDepositAccountMode();
    if (interactive) {
        dialog.Load();
        if (kind == balancekind::Chart) {
            for (int option : {reportentriesFrom, reportentriesMonth, reportentriesEnd})
                dialog.Option4[option].setEnabled(false);
        }
        record.accountType = accountType;
        record.caption = BalanceCaption(kind);
        record.xlsExport = kind != balancekind::Oppositions;
        record.ignoreInterest = kind == balancekind::Balance;
        if (!AskCptSelection(dialog, record))
            return true;
        accountType = record.accountType;
        const ReportOutput output = record.xlsExport ? ReportOutput::Export : ReportOutput::Print;
        return RunBalanceReport(kind, reportentriesCriteria(record), output);
    }
    return RunBalanceReport(
        kind, reportentriesSilent(dialog, record, silentType, reportentriesEnd, silentMonth, silentFrom, silentTo),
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
        return RunGrandLivreReport(reportentriesCriteria(record), ReportOutput::Print);
    }
    ReportCriteria criteria =
        reportentriesSilent(dialog, record, silentType, reportentriesMonth, silentMonth, silentFrom, silentTo);
    criteria.onePerPage = silentOnePerPage;
    return RunGrandLivreReport(criteria, ReportOutput::Silent);
}

void InstallReportWindows()
{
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
