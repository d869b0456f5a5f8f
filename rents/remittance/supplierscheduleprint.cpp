#include "rents/remittance/supplierscheduleprint.h"

#include "core/amounts/amounts.h"
#include "core/files/progress/progresswindow.h"
#include "core/records/year/maindb.h"
#include "core/settings/amountsettings.h"
#include "platform/db/values/daoconstants.h"
#include "platform/vb/variant/conversions.h"
#include "platform/vb/dates/dates.h"
#include "print/job/printjob.h"
#include "print/job/format/printjobwriters.h"
#include "print/layout/reportheader.h"
#include "print/output/dispatch.h"
#include "print/output/printdialog.h"

namespace kvb {

namespace {

constexpr int supplierscheduleLastLine = 55;

qint32 supplierscheduleY(int line)
{
    return 96 + 14 * line;
}

void supplierscheduleText(int line, qint32 left, qint32 right, const QString& text, qint32 align)
{
    PrintJobText({left, supplierscheduleY(line), right, supplierscheduleY(line) + 14}, text, align);
}

void supplierscheduleHeadings(int choice)
{
    PrintJobFont(QStringLiteral("Arial"), 8, true, false, false);
    supplierscheduleText(0, 10, 40, QStringLiteral("DATE"), PrintJobAlign::Centre);
    supplierscheduleText(0, 43, 273, choice == 1 ? QStringLiteral("PROPRIETAIRE") : QStringLiteral("FOURNISSEUR"), PrintJobAlign::Left);
    supplierscheduleText(0, 276, 426, QStringLiteral("LIBELLE"), PrintJobAlign::Left);
    supplierscheduleText(0, 429, 499, QStringLiteral("MONTANT"), PrintJobAlign::Right);
    supplierscheduleText(0, 507, 657, QStringLiteral("LOCATAIRE"), PrintJobAlign::Left);
    supplierscheduleText(0, 660, 733, QStringLiteral("PART LOC."), PrintJobAlign::Right);
    for (qint32 y : {94, 112, 114})
        PrintJobLine(10, y, 735, y);
    PrintJobFont(QStringLiteral("Arial"), 8, false, false, false);
}

} // namespace

std::vector<SupplierScheduleRow> SupplierScheduleRows(int choice)
{
    platform::db::Recordset rs = MainDb().OpenRecordset(
        QStringLiteral("SELECT FACTDIF.[DATE] AS FDATE, FACTDIF.LIB AS FLIB, FACTDIF.MT AS FMT, TIERS.REF AS TREF, CPT.NCPT AS PNCPT, "
                       "CPT.AFF AS PAFF, CPT.LIB AS PLIB, L.LIB AS LLIB, APPELS.MT AS SHARE "
                       "FROM ((((FACTDIF INNER JOIN TIERS ON TIERS.NUM=FACTDIF.NUMTIERS) INNER JOIN CPT ON CPT.NUM=FACTDIF.NUMPROP) "
                       "LEFT JOIN BAIL ON BAIL.NUM=FACTDIF.NUMBAIL) LEFT JOIN CPT AS L ON L.NUM=BAIL.NUMLOC) "
                       "LEFT JOIN APPELS ON APPELS.NUM=FACTDIF.NUMAPPELS ORDER BY ")
            + (choice == 1 ? QStringLiteral("TIERS.REF, FACTDIF.[DATE]") : QStringLiteral("CPT.LIB, FACTDIF.[DATE]")),
        platform::db::dbOpenSnapshot);
    // Read by position, as the columns are selected.
    enum { FDate, FLib, FMt, TRef, PNcpt, PAff, PLib, LLib, Share };
    const auto text = [&rs](int field) {
        const platform::Variant value = rs.Value(field);
        return value.isNull() ? QString() : platform::CStr(value).trimmed();
    };
    std::vector<SupplierScheduleRow> rows;
    for (; !rs.Eof(); rs.MoveNext()) {
        SupplierScheduleRow row;
        const platform::Variant date = rs.Value(FDate);
        if (!date.isNull())
            row.date = platform::DateOfSerial(platform::CDate(date).dateSerial()).toString(QStringLiteral("dd.MM"));
        const QString owner = text(PNcpt) + u' ' + text(PAff) + u' ' + text(PLib);
        const QString supplier = text(TRef);
        row.party = choice == 1 ? owner : supplier;
        row.group = choice == 1 ? supplier : owner;
        const platform::Variant label = rs.Value(FLib);
        row.label = label.isNull() ? QString() : platform::CStr(label);
        const platform::Variant mt = rs.Value(FMt);
        row.amount = mt.isNull() ? 0 : -platform::CDbl(mt);
        row.tenant = text(LLib);
        const platform::Variant share = rs.Value(Share);
        if (!share.isNull())
            row.share = FormatNum(platform::CDbl(share), AmountFormat()).trimmed();
        rows.push_back(row);
    }
    rs.Close();
    return rows;
}

std::vector<SupplierScheduleLine> LayOutSupplierSchedule(const std::vector<SupplierScheduleRow>& rows)
{
    std::vector<SupplierScheduleLine> lines;
    int page = 0;
    int line = 2;
    bool open = false;
    bool inGroup = false;
    QString group;
    double total = 0;
    int count = 0;
    const auto subtotal = [&] {
        if (count >= 2)
            lines.push_back({SupplierScheduleLine::Subtotal, page, line, 0, RoundMtFormat(total, 0)});
        ++line;
    };
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const bool change = !inGroup || rows[i].group != group;
        if (open && line > supplierscheduleLastLine) {
            // The group's subtotal ends the page it closes.
            if (change && inGroup && std::abs(total) >= 0.005) {
                subtotal();
                total = 0;
            }
            open = false;
        }
        if (!open) {
            ++page;
            line = 2;
            open = true;
        }
        if (change) {
            if (inGroup && std::abs(total) >= 0.005)
                subtotal();
            group = rows[i].group;
            inGroup = true;
            total = 0;
            count = 0;
            lines.push_back({SupplierScheduleLine::Heading, page, line++, i, 0});
        }
        lines.push_back({SupplierScheduleLine::Invoice, page, line++, i, 0});
        total += rows[i].amount;
        ++count;
    }
    if (open && inGroup && count >= 2)
        lines.push_back({SupplierScheduleLine::Subtotal, page, line, 0, RoundMtFormat(total, 0)});
    return lines;
}

bool PrintSupplierSchedule(int choice)
{
    const QString title = QStringLiteral("Echéancier des factures");
    const QString subtitle = choice == 1 ? QStringLiteral("par FOURNISSEUR") : QStringLiteral("par PROPRIETAIRE");
    PrintDialogAnswer answer;
    if (!ShowPrintDialog(title, answer))
        return false;
    const std::vector<SupplierScheduleRow> rows = SupplierScheduleRows(choice);
    if (rows.empty())
        return false;
    const std::vector<SupplierScheduleLine> lines = LayOutSupplierSchedule(rows);
    OpenPrintJob(title);
    ProgressWindow* progress = InstalledProgressWindow();
    if (progress != nullptr)
        progress->ShowCancellable(title);
    bool stopped = false;
    int page = 0;
    for (const SupplierScheduleLine& l : lines) {
        if (progress != nullptr && progress->StopRequested()) {
            stopped = true;
            break;
        }
        if (l.page != page) {
            if (page != 0)
                EndPrintPage();
            NewPrintPage();
            page = l.page;
            PrintReportHeader(title, subtitle, qint16(page), true, 0);
            supplierscheduleHeadings(choice);
        }
        const SupplierScheduleRow& row = rows[l.row];
        switch (l.kind) {
        case SupplierScheduleLine::Heading:
            PrintJobFont(QStringLiteral("Arial"), 8, true, false, false);
            supplierscheduleText(l.line, 10, 210, row.group, PrintJobAlign::Left);
            PrintJobFont(QStringLiteral("Arial"), 8, false, false, false);
            break;
        case SupplierScheduleLine::Invoice:
            if (progress != nullptr)
                progress->SetText(QStringLiteral("Préparation en cours - ")
                                  + FormatNum(double(l.row + 1) / double(rows.size()), QStringLiteral("##0.00 %")));
            supplierscheduleText(l.line, 10, 40, row.date, PrintJobAlign::Left);
            supplierscheduleText(l.line, 43, 273, row.party, PrintJobAlign::Left);
            supplierscheduleText(l.line, 276, 426, row.label, PrintJobAlign::Left);
            supplierscheduleText(l.line, 429, 499, FormatNum(row.amount, AmountFormat()).trimmed(), PrintJobAlign::Right);
            supplierscheduleText(l.line, 507, 657, row.tenant, PrintJobAlign::Left);
            supplierscheduleText(l.line, 660, 733, row.share, PrintJobAlign::Right);
            break;
        case SupplierScheduleLine::Subtotal:
            PrintJobLine(429, supplierscheduleY(l.line), 499, supplierscheduleY(l.line));
            supplierscheduleText(l.line, 429, 499, FormatNum(l.amount, AmountFormat()).trimmed(), PrintJobAlign::Right);
            break;
        }
    }
    if (page != 0)
        EndPrintPage();
    ClosePrintJob();
    if (progress != nullptr)
        progress->Unload();
    if (stopped)
        return false;
    DispatchPrintJob(answer);
    return true;
}

} // namespace kvb
