#include "closing/ui/switchover/switchoverprints.h"

#include "accounts/records/classtable.h"
#include "closing/daily/editioncloturej.h"
#include "closing/ui/switchover/dbasculeimp.h"
#include "core/records/prefs/prefs.h"
#include "core/records/books/tdbversion.h"
#include "core/settings/globalsettings.h"
#include "print/job/printjob.h"
#include "print/layout/reportheaderstate.h"
#include "print/output/dispatch.h"
#include "print/output/printdialog.h"
#include "reconciliation/print/switchoverreconciliations.h"
#include "reports/annex/annexcalc.h"
#include "reports/annex/annexprint.h"
#include "reports/ui/reportentries.h"

#include <QCheckBox>

namespace kvb {

namespace {

// The ledgers or balances of every auxiliary class, stopping at the first that fails.
bool switchprintClasses(const std::function<bool(int accountType)>& print)
{
    for (int k = 1; k <= ClassCount(); ++k)
        if (!print(k + 1))
            return false;
    return true;
}

bool switchprintBox(const DBasculeImp& dialog, int box)
{
    switch (box) {
    case 0: {
        ClosingPrintRequest request;
        request.mode = 2;
        request.callerJob = true;
        return EditionClotureJ(request);
    }
    case 1: {
        int type = 1;
        return PrintGrandLivre(type, false, 1, 0, dialog.Check2[0].isChecked());
    }
    case 2:
        return switchprintClasses([&dialog](int accountType) {
            int type = accountType;
            return PrintGrandLivre(type, false, accountType, 0, dialog.Check2[1].isChecked());
        });
    case 3: {
        int type = 1;
        return PrintBalance(2, type, false, 1, 0);
    }
    case 4:
        return switchprintClasses([](int accountType) {
            int type = accountType;
            return PrintBalance(2, type, false, accountType, 0);
        });
    case 5: {
        const QString date = ReportHeaderValues().ReportDate;
        // The reopening in euros adds the detail listing, to check the dashboard line by line.
        AnnexRun().DetailMode = dialog.EurosMode();
        const bool done =
            CalcAnnexe(GetTdbVersion(date) > 1 ? QStringLiteral("TDB_2011") : QStringLiteral("TDB"), date, QString(), 0);
        AnnexRun().DetailMode = false;
        return done;
    }
    case 6:
        // Francs to the euro: the books are still in francs while this box is offered.
        PrintSwitchOverReconciliations(Settings().CounterValueRate);
        return true;
    default:
        return true;
    }
}

} // namespace

bool RunSwitchOverPrints(const DBasculeImp& dialog, const QString& title)
{
    PrintDialogAnswer answer;
    if (!ShowPrintDialog(title, answer))
        return false;
    OpenPrintJob(title);
    ReportHeaderValues().ReportDate = ReadPref(Pref::DateComptable);
    bool done = true;
    for (int box = 0; box <= 6 && done; ++box)
        if (dialog.Check1[box].isChecked())
            done = switchprintBox(dialog, box);
    ClosePrintJob();
    if (done)
        DispatchPrintJob(answer);
    return done;
}

} // namespace kvb
