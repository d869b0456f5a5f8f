/*
 * Prints the invoices queued in FACTMP and empties the queue only once the user has accepted the
 * result. The rows are read once into memory, and that one list serves the first print, any
 * reprint and the duplicates, so all of them cover the same invoices. Declining or cancelling on
 * the way returns false before the delete is reached, and the next call starts again from the
 * first question.
 */
#include "fees/posting/waitinginvoices.h"

#include "core/records/year/maindb.h"
#include "core/records/prefs/prefs.h"
#include "core/workstation/posts/lockfile.h"
#include "fees/saving/feeinvoicepage.h"
#include "platform/db/values/daoconstants.h"
#include "platform/uiservices/dialogservice.h"
#include "platform/vb/variant/conversions.h"
#include "platform/vb/format/format.h"
#include "print/job/printjob.h"
#include "print/output/dispatch.h"

#include <vector>

namespace kvb {

namespace {

struct WaitinginvoicesRow {
    qint32 num = 0;
    QString invoice;
    qint32 note = 0;
};

std::vector<WaitinginvoicesRow> waitinginvoicesRead()
{
    std::vector<WaitinginvoicesRow> rows;
    // The lock covers the read alone, so it is not held while the dialogs wait for the user. The
    // order by NUM puts the highest number last, which the final delete relies on.
    RunUnderLockRec(lockrec::FeeInvoices, [&rows] {
        platform::db::Recordset rs = MainDb().OpenRecordset(
            QStringLiteral("SELECT NUM, NUMFAC, NUMJTX FROM FACTMP ORDER BY NUM"), platform::db::dbOpenSnapshot);
        for (; !rs.Eof(); rs.MoveNext())
            rows.push_back({static_cast<qint32>(platform::Val(platform::Format(rs.Value(u"NUM")))),
                            platform::Format(rs.Value(u"NUMFAC")).trimmed(),
                            static_cast<qint32>(platform::Val(platform::Format(rs.Value(u"NUMJTX"))))});
        rs.Close();
    });
    return rows;
}

// One job of every waiting invoice, restricted to the lines of the accounting year; a preview
// chosen in the dialog prints directly.
void waitinginvoicesPrint(const std::vector<WaitinginvoicesRow>& rows, PrintDialogAnswer answer, bool duplicates)
{
    // The year is the last four characters of the accounting date: a text ending in 2024 gives 1
    // January 2024.
    const QDate yearStart(ReadPref(Pref::DateComptable).trimmed().right(4).toInt(), 1, 1);
    OpenPrintJob(duplicates ? QStringLiteral("Impression des duplicatas") : QStringLiteral("Impression des factures/avoirs"));
    for (const WaitinginvoicesRow& row : rows)
        PrintFeeInvoicePage(row.note, FeeInvoiceSelector::InvoiceFrom(row.invoice, yearStart), duplicates);
    ClosePrintJob();
    // The answer came in by value, so these forced settings do not reach the caller, which passes
    // its own answer again for a reprint.
    answer.preview = false;
    answer.copies = 1;
    answer.allPages = true;
    DispatchPrintJob(answer);
}

int waitinginvoicesAsk(const QString& prompt, int style, const QString& title)
{
    return platform::ui::MsgBox(prompt, style, title);
}

} // namespace

bool PrintFacturesEnAttente(const QString& before)
{
    const std::vector<WaitinginvoicesRow> rows = waitinginvoicesRead();
    if (rows.empty())
        return true;
    if (waitinginvoicesAsk(QStringLiteral("Il y a des factures à imprimer avant %1.\nPrêt pour l'impression ?").arg(before),
                           platform::ui::vbYesNo | platform::ui::vbQuestion | platform::ui::vbDefaultButton2,
                           QStringLiteral("Report des taxes"))
        != platform::ui::vbYes)
        return false;
    PrintDialogAnswer answer;
    if (!ShowPrintDialog(QStringLiteral("Impression des factures"), answer))
        return false;
    waitinginvoicesPrint(rows, answer, false);
    // Any answer but Yes opens the dialog again and prints the whole list once more, this time as
    // duplicates.
    while (waitinginvoicesAsk(QStringLiteral("L'impression des factures/notes de crédit est-elle correcte ?"),
                              platform::ui::vbYesNo | platform::ui::vbQuestion, QStringLiteral("Report"))
           != platform::ui::vbYes) {
        if (!ShowPrintDialog(QStringLiteral("Impression des factures"), answer))
            return false;
        waitinginvoicesPrint(rows, answer, true);
    }
    if (waitinginvoicesAsk(QStringLiteral("Voulez-vous imprimer des duplicatas ?"), platform::ui::vbYesNo | platform::ui::vbQuestion,
                           QStringLiteral("Report des taxes"))
        == platform::ui::vbYes)
        waitinginvoicesPrint(rows, answer, true);
    // The bound is the last row read, so a row queued since then under a higher NUM stays for the
    // next run. The early return on an empty list guarantees that back() exists.
    MainDb().Execute(QStringLiteral("DELETE * FROM FACTMP WHERE NUM<=?"), {rows.back().num}, platform::db::dbFailOnError);
    return true;
}

} // namespace kvb
