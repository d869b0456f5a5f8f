/*
 * Asks for the print settings, reads the journal accounts and draws them as a table on one page,
 * then sends the job out. The JournalColumn constants fix the horizontal place of each column, and
 * the headings and the rows both use them, so the two stay aligned. The order matters: dialog,
 * query, job, page, end of page, close, and the dispatch last of all.
 */
#include "reports/journallist/journalbalances.h"

#include "accounts/records/rowvalues.h"
#include "core/amounts/amounts.h"
#include "core/files/progress/progresswindow.h"
#include "core/records/year/maindb.h"
#include "core/settings/amountsettings.h"
#include "platform/db/values/daoconstants.h"
#include "print/job/printjob.h"
#include "print/job/format/printjobwriters.h"
#include "print/layout/reportheader.h"
#include "print/output/dispatch.h"

namespace kvb {

namespace {

struct JournalColumn {
    int left;
    int right;
    qint32 align;
};

constexpr JournalColumn journalbalancesCode{20, 85, PrintJobAlign::Left};
constexpr JournalColumn journalbalancesTitle{90, 295, PrintJobAlign::Left};
constexpr JournalColumn journalbalancesAccount{300, 370, PrintJobAlign::Left};
constexpr JournalColumn journalbalancesBalance{375, 480, PrintJobAlign::Right};

void journalbalancesText(const JournalColumn& column, int top, int bottom, const QString& text)
{
    PrintJobText({column.left, top, column.right, bottom}, text, column.align);
}

void journalbalancesHead(const QString& title)
{
    // The job must be open already. Bold serves the headings only; the regular font set at the end
    // is the one the rows are drawn in.
    NewPrintPage();
    PrintReportHeader(title, QString(), 1, true, 0);
    PrintJobFont(QStringLiteral("Arial"), 8, true, false, false);
    journalbalancesText(journalbalancesCode, 84, 100, QStringLiteral("NUMERO"));
    journalbalancesText(journalbalancesTitle, 84, 100, QStringLiteral("LIBELLE"));
    journalbalancesText(journalbalancesAccount, 84, 100, QStringLiteral("COMPTE"));
    // The amounts stand right, their title centred above them.
    PrintJobText({journalbalancesBalance.left, 84, journalbalancesBalance.right, 100}, QStringLiteral("SOLDE"),
                 PrintJobAlign::Centre);
    for (int y : {82, 100, 102})
        PrintJobLine(20, y, 720, y);
    PrintJobFont(QStringLiteral("Arial"), 8, false, false, false);
}

} // namespace

bool PrintJournalBalances()
{
    const QString title = QStringLiteral("Liste des journaux avec solde");
    PrintDialogAnswer answer;
    if (!ShowPrintDialog(title, answer))
        return false;
    platform::db::Recordset rs = MainDb().OpenRecordset(QStringLiteral("SELECT * FROM CPT WHERE TYPE=2 ORDER BY JL"),
                                                        platform::db::dbOpenSnapshot);
    // Tested before the job is opened, so an empty list leaves no job behind.
    if (rs.Eof()) {
        rs.Close();
        return false;
    }
    OpenPrintJob(title);
    journalbalancesHead(title);
    // Every journal on this one page: an office keeps a few dozen at most.
    for (int line = 1; !rs.Eof(); rs.MoveNext(), ++line) {
        // Counting from 1 puts the first row at 114 to 130 and the second at 128 to 144: the step
        // is 14, the box 16 high.
        const int top = 100 + 14 * line;
        const int bottom = top + 16;
        journalbalancesText(journalbalancesCode, top, bottom, RowText(rs, "JL"));
        journalbalancesText(journalbalancesTitle, top, bottom, RowText(rs, "LIB"));
        journalbalancesText(journalbalancesAccount, top, bottom, RowText(rs, "NCPT"));
        // Positive for a debit balance: 500 debit less 200 credit prints 300.
        journalbalancesText(journalbalancesBalance, top, bottom,
                            FormatNum(RowNumber(rs, "DEBIT") - RowNumber(rs, "CREDIT"), AmountFormat()));
    }
    rs.Close();
    EndPrintPage();
    ClosePrintJob();
    ProgressWindow* progress = InstalledProgressWindow();
    // The stop request is read before the window is unloaded. It is acted on only once the job is
    // complete and closed: the job is then not dispatched and the result is false.
    const bool stopped = progress != nullptr && progress->StopRequested();
    if (progress != nullptr)
        progress->Unload();
    if (stopped)
        return false;
    DispatchPrintJob(answer);
    return true;
}

} // namespace kvb
