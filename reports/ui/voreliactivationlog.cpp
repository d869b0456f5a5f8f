/*
 * Collects several silent balances in one print job, general accounts first, then the matching
 * classes in table order, and writes the job to a PDF.
 */
#include "reports/ui/voreliactivationlog.h"

#include "accounts/records/classtable.h"
#include "entry/deposit/followup/voreliopening.h"
#include "print/job/printjob.h"
#include "print/output/pdfoutput.h"
#include "reports/ledger/balanceprint.h"
#include "reports/ui/reportentries.h"

namespace kvb {

void PrintVoreliActivationLog()
{
    const QString path = VoreliRecordPath(QStringLiteral(" - Activation VORELI.PDF"));
    OpenPrintJob(QStringLiteral("Activation VORELI"));
    // Account type 1 is the general accounts, type i + 1 the class of entry i.
    int accountType = 1;
    // The month is left at 0, so these balances have no date limit.
    PrintBalance(balancekind::Balance, accountType, false, 1);
    // Class entries count from 1: entry 3 is printed as account type 4.
    for (int i = 1; i <= ClassCount(); ++i)
        if (ClassAt(i).ncpt.startsWith(QLatin1String("4119")))
            PrintBalance(balancekind::Balance, accountType, false, i + 1);
    // The job is closed once the last balance has been added, and only then written out.
    ClosePrintJob();
    WritePrintJobPdf(path, true, 0, 0);
}

} // namespace kvb
