/*
 * Prints the statement of one fee note on a single page, once the print dialog is accepted.
 */
#include "declarations/participations/participationnoteprint.h"

#include "core/records/year/maindb.h"
#include "fees/print/note/feedocument.h"
#include "platform/db/values/daoconstants.h"
#include "print/job/printjob.h"
#include "print/output/dispatch.h"
#include "print/output/printdialog.h"

namespace kvb {

void PrintParticipationNote(qint32 note)
{
    const QString title = QStringLiteral("Impression d'une taxe");
    PrintDialogAnswer answer;
    if (!ShowPrintDialog(title, answer))
        return;
    platform::db::Recordset rs =
        MainDb().OpenRecordset(QStringLiteral("SELECT TERMINE FROM TAXE WHERE NUM=?"), platform::db::dbOpenSnapshot, {note});
    // Only a TERMINE of exactly 1 gives a definitive print; a missing record, a Null or another
    // number does not. Eof is tested first because there is then no value to read.
    const bool definitive = !rs.Eof() && !rs.Value(0).isNull() && rs.Value(0).number() == 1;
    rs.Close();
    OpenPrintJob(title);
    NewPrintPage();
    PrintDecompteTaxe(note, FeeInvoiceSelector::Statement(), definitive, false);
    EndPrintPage();
    ClosePrintJob();
    DispatchPrintJob(answer);
}

} // namespace kvb
