#include "declarations/vat/vatreturnaid.h"

#include "core/records/year/maindb.h"
#include "core/users/currentuser.h"
#include "declarations/vat/vataidresults.h"
#include "declarations/vat/vataidrun.h"
#include "platform/uiservices/hourglass.h"
#include "print/job/printjob.h"
#include "print/output/dispatch.h"
#include "print/output/printdialog.h"

#include <optional>

namespace kvb::declarations {

bool PrintDeclTVAAide(int month, bool ownJob, const QString& fromDate, const QString& toDate)
{
    const QString title = QStringLiteral("Aide à la déclaration TVA");
    LastVatAidResults() = {};
    PrintDialogAnswer answer;
    std::optional<platform::ui::Hourglass> hourglass;
    if (ownJob) {
        if (!ShowPrintDialog(title, answer))
            return true;
        hourglass.emplace();
        OpenPrintJob(title);
    }
    platform::db::Database db = MainDb();
    db.Execute(QStringLiteral("DELETE * FROM SELTMP WHERE USER=?"), {CurrentUser().NUM});
    VatAidRun run(month, fromDate, toDate);
    run.DeductibleSection();
    run.CollectedSections();
    if (ownJob) {
        ClosePrintJob();
        hourglass.reset();
        DispatchPrintJob(answer);
    }
    return true;
}

} // namespace kvb::declarations
