/*
 * Lists the invoices found in the fee lines and prints their duplicates. LoadInvoiceBook produces
 * the rows, and a row's note, number and date are all that the print functions need to have
 * PrintDecompteTaxe draw the document again. The single print and the preview share one drawing
 * function that narrows the invoice to its date, while the print of the whole list selects by
 * number alone. Each drawing reports a stop as false, which keeps the job from being sent.
 */
#include "fees/print/lists/invoicebook.h"

#include "core/files/progress/progresswindow.h"
#include "core/records/recordset/fieldcolumns.h"
#include "core/records/year/maindb.h"
#include "core/records/prefs/prefs.h"
#include "core/records/recordset/records.h"
#include "core/settings/officearea.h"
#include "core/text/accounts/cptcode.h"
#include "fees/print/dialogprintrun.h"
#include "fees/print/note/feedocument.h"
#include "platform/db/values/daoconstants.h"
#include "platform/vb/variant/conversions.h"
#include "print/job/printjob.h"
#include "print/output/dispatch.h"

namespace kvb {

namespace {

const QString invoicebookAllTitle = QStringLiteral("Duplicata des factures");

// One invoice's duplicate drawn on its page; false when the progress window was stopped.
bool invoicebookDrawDuplicate(const InvoiceBookRow& row)
{
    NewPrintPage();
    // Without a valid date the selection falls back to the number alone.
    PrintDecompteTaxe(row.note,
                      row.date.isValid() ? FeeInvoiceSelector::InvoiceOn(row.number, row.date)
                                         : FeeInvoiceSelector::Invoice(row.number),
                      true, false);
    // The page is ended before the stop is tested, so a stopped job is still closed with complete
    // pages.
    EndPrintPage();
    return !(InstalledProgressWindow() && InstalledProgressWindow()->StopRequested());
}

} // namespace

QList<InvoiceBookRow> LoadInvoiceBook(const InvoiceBookLimits& limits)
{
    // The conditions are appended one by one, and each adds its value at the same moment: the
    // parameters must keep the order of the question marks.
    QString sql = QStringLiteral("SELECT NUMFAC,DATEKVB,NUMJTX FROM LIGNES_TAXE WHERE NUMFAC<>'' AND NUMFAC<>'F00000'");
    QList<platform::Variant> parameters;
    if (limits.from) {
        sql += QStringLiteral(" AND DATEKVB>=?");
        parameters.append(*limits.from);
    }
    if (limits.to) {
        sql += QStringLiteral(" AND DATEKVB<=?");
        parameters.append(*limits.to);
    }
    // This bound comes on top of the caller's own, so the later of the two dates decides.
    if (IsSwitchedToEuro()) {
        sql += QStringLiteral(" AND DATEKVB>=?");
        parameters.append(platform::CDate(EuroSwitchDate()));
    }
    // The grouping folds the many lines of an invoice into one row. A number that occurs under two
    // dates or two notes gives a row for each.
    sql += QStringLiteral(" GROUP BY NUMFAC,DATEKVB,NUMJTX ORDER BY DATEKVB DESC,NUMFAC DESC");
    QList<InvoiceBookRow> rows;
    platform::db::Recordset rs = MainDb().OpenRecordset(sql, platform::db::dbOpenSnapshot, parameters);
    for (; !rs.Eof(); rs.MoveNext()) {
        const platform::Variant date = rs.Value(u"DATEKVB");
        // A value that is not a date becomes a null QDate, which the drawing function tests for.
        rows.append({ValueText(rs.Value(u"NUMFAC")), date.isDate() ? platform::DateOfSerial(date.dateSerial()) : QDate(),
                     qint32(rs.Value(u"NUMJTX").number())});
    }
    rs.Close();
    return rows;
}

InvoiceBookNote InvoiceBookNoteOf(qint32 note)
{
    platform::db::Recordset rs = MainDb().OpenRecordset(
        QStringLiteral("SELECT * FROM TAXE,CPT WHERE NUMKVB=CPT.NUM AND TAXE.NUM=?"), platform::db::dbOpenSnapshot, {note});
    InvoiceBookNote found;
    // The join finds nothing when either the note or its account is missing, and both texts then
    // stay empty.
    if (!rs.Eof()) {
        found.account = GetCptCode(rs) + u' ' + platform::CStr(GetField(rs, QStringLiteral("LIB")));
        const QString ntaxe = platform::CStr(GetField(rs, QStringLiteral("NTAXE"))).trimmed();
        const QString object = platform::CStr(GetField(rs, QStringLiteral("OBJET")));
        // Number 123 with object Vente gives "123 Vente"; without a number the object stands
        // alone, with no leading blank.
        found.feeNote = ntaxe.isEmpty() ? object : ntaxe + u' ' + object;
    }
    rs.Close();
    return found;
}

QString InvoiceBookCaption(qsizetype rows)
{
    return rows == 0 ? QString() : u' ' + QString::number(rows) + QStringLiteral(" facture(s) et/ou note(s) de crédit");
}


bool PrintInvoiceBookDuplicate(const InvoiceBookRow& row)
{
    return RunDialogPrint(QStringLiteral("Duplicata ") + row.number, [&row] { return invoicebookDrawDuplicate(row); });
}

void PreviewInvoiceBookDuplicate(const InvoiceBookRow& row)
{
    OpenPrintJob(QStringLiteral("Duplicata ") + row.number);
    const bool completed = invoicebookDrawDuplicate(row);
    ClosePrintJob();
    // The callers of this function get no print dialog, so the settings are fixed here.
    if (completed)
        DispatchPrintJob(true, 1, true, 0, 0);
}

bool PrintInvoiceBookDuplicates(const QList<InvoiceBookRow>& rows)
{
    if (rows.isEmpty())
        return false;
    return RunDialogPrint(invoicebookAllTitle, [&rows] {
        ProgressWindow* progress = InstalledProgressWindow();
        if (progress)
            progress->ShowCancellable(invoicebookAllTitle);
        for (qsizetype i = 0; i < rows.size(); ++i) {
            // Tested before the page is opened, so that a stop leaves no page unfinished.
            if (progress && progress->StopRequested())
                return false;
            NewPrintPage();
            if (progress)
                progress->SetText(QStringLiteral("Impression duplicata %1 / %2").arg(i + 1).arg(rows.size()));
            PrintDecompteTaxe(rows[i].note, FeeInvoiceSelector::Invoice(rows[i].number), true, false);
            EndPrintPage();
        }
        return true;
    });
}

} // namespace kvb
