#include "print/job/outputs/printjobattachments.h"

#include "print/job/printjob.h"
#include "print/job/printjobstate.h"

#include "core/records/year/maindb.h"
#include "core/settings/programini.h"
#include "core/records/recordset/records.h"
#include "platform/vb/variant/conversions.h"
#include "platform/vb/variant/error.h"
#include "platform/vb/format/format.h"

#include <QSet>

namespace kvb {

namespace {

template <typename Routine>
const Routine& jobattachmentsRoutine(const Routine& routine, const char* name)
{
    if (!routine)
        platform::Raise(platform::err::InvalidProcedureCall,
                        QStringLiteral("Les justificatifs ne peuvent pas être joints à l'impression : %1 n'est pas "
                                       "disponible.")
                            .arg(QString::fromUtf8(name)));
    return routine;
}

void jobattachmentsProgress(const QString& text)
{
    if (PrintJobAttachments().ShowProgressText)
        PrintJobAttachments().ShowProgressText(text);
}

void jobattachmentsAccountDocument(qint16 kind, qint32 cptNum)
{
    const auto& print = jobattachmentsRoutine(PrintJobAttachments().PrintCptStatement, "PrintCptStatement");
    jobattachmentsProgress(kind == 2 ? QStringLiteral("Impression du relévé de compte...")
                                     : QStringLiteral("Impression de l'édition de compte..."));
    const bool archive = ReadProgramParam(QStringLiteral("VISU_ARCHIVE"), QStringLiteral("0")) == QLatin1String("1");
    const double report = platform::Val(ReadProgramParam(QStringLiteral("VISU_REPORT"), QStringLiteral("0")));
    print(cptNum, archive, kind == 2, report);
}

// One fee note: its statement and its invoice duplicates; printed keeps the invoices already
// printed during this close, so that an invoice shared by several notes prints once.
void jobattachmentsFeeNote(qint32 feeNum, QSet<QString>& printed)
{
    const PrintJobEngineState& engine = PrintJobEngine();
    platform::db::Recordset note =
        MainDb().OpenRecordset(QStringLiteral("SELECT * FROM TAXE WHERE NUM=?"), 4, {feeNum});
    if (note.Eof())
        return;
    const bool definitive = platform::Val(platform::CStr(GetField(note, QStringLiteral("TERMINE")))) == 1;
    note.Close();
    // Looked up when a page is due, so that a note with nothing to print needs no routine.
    const auto print = [](qint32 num, const FeeInvoiceSelector& selector, bool isDefinitive, bool summary) {
        jobattachmentsRoutine(PrintJobAttachments().PrintDecompteTaxe, "PrintDecompteTaxe")(num, selector,
                                                                                            isDefinitive, summary);
    };
    if (engine.AttachFeeKind != 0) {
        jobattachmentsProgress(engine.AttachFeeKind == 1
                                   ? QStringLiteral("Impression du décompte détaillé de taxe...")
                                   : QStringLiteral("Impression du décompte résumé de taxe..."));
        NewPrintPage();
        print(feeNum, FeeInvoiceSelector::Statement(), definitive, engine.AttachFeeKind == 2);
        EndPrintPage();
    }
    if (!engine.AttachInvoiceCopies)
        return;
    platform::db::Recordset lines = MainDb().OpenRecordset(
        QStringLiteral("SELECT * FROM LIGNES_TAXE WHERE NUMJTX=? AND NUMFAC<>'' ORDER BY NUM,NUMFAC"), 4, {feeNum});
    for (; !lines.Eof(); lines.MoveNext()) {
        const QString invoice = platform::CStr(GetField(lines, QStringLiteral("NUMFAC")));
        if (invoice.isEmpty() || invoice.endsWith(QLatin1String("AV")) || invoice == QLatin1String("F00000"))
            continue;
        const platform::Variant date = lines.Value(u"DATEKVB");
        const QString key = invoice + u'\t' + platform::Format(date, QStringLiteral("YYYYMMDD"));
        if (printed.contains(key))
            continue;
        printed.insert(key);
        jobattachmentsProgress(QStringLiteral("Impression de la facture %1 du %2...")
                                   .arg(invoice, platform::Format(date, QStringLiteral("DD/MM/YYYY"))));
        NewPrintPage();
        print(feeNum, FeeInvoiceSelector::InvoiceOn(invoice, platform::DateOfSerial(date.dateSerial())), true, false);
        EndPrintPage();
    }
}

} // namespace

PrintJobAttachmentRoutines& PrintJobAttachments()
{
    static PrintJobAttachmentRoutines routines;
    return routines;
}

void AppendPrintJobAttachments()
{
    const PrintJobEngineState& engine = PrintJobEngine();
    if (engine.AttachCptNum > 0 && engine.AttachCptKind != 0)
        jobattachmentsAccountDocument(engine.AttachCptKind, engine.AttachCptNum);
    QSet<QString> printed;
    const QList<qint32> feeNums = engine.AttachFeeNums;
    for (const qint32 feeNum : feeNums)
        jobattachmentsFeeNote(feeNum, printed);
}

} // namespace kvb
