#include "closing/calendar/closingcalendar.h"

#include "core/records/year/maindb.h"
#include "core/records/recordset/records.h"
#include "entry/days/daytype.h"
#include "platform/vb/variant/conversions.h"
#include "print/job/printjob.h"
#include "print/job/format/printjobwriters.h"
#include "print/layout/reportheader.h"
#include "print/output/dispatch.h"

namespace kvb {

namespace {

constexpr int closingcalendarLastLine = 65;

int closingcalendarY(int line)
{
    return 96 + 14 * line;
}

void closingcalendarText(int left, int right, int line, const QString& text, qint32 align)
{
    PrintJobText({left, closingcalendarY(line), right, closingcalendarY(line) + 14}, text, align);
}

// The page head; gives the line of the first row.
int closingcalendarHead(const QString& title, const QString& subtitle, qint16 page)
{
    NewPrintPage();
    PrintReportHeader(title, subtitle, page, true, 0);
    PrintJobFont(QStringLiteral("Arial"), 8, true, false, false);
    closingcalendarText(10, 90, 0, QStringLiteral("DATE"), PrintJobAlign::Centre);
    closingcalendarText(93, 290, 0, QStringLiteral("ECR."), PrintJobAlign::Left);
    closingcalendarText(293, 490, 0, QStringLiteral("TYPE DE JOURNEE"), PrintJobAlign::Left);
    const int top = closingcalendarY(0);
    PrintJobLine(10, top - 2, 735, top - 2);
    PrintJobLine(10, top + 16, 735, top + 16);
    PrintJobLine(10, top + 18, 735, top + 18);
    PrintJobFont(QStringLiteral("Arial"), 8, false, false, false);
    return 2;
}

} // namespace

void PrintCalendrierClotures(const QDate& fromDate, const QDate& toDate, bool simplifiedOnly, bool ownDialog)
{
    const QString title = QStringLiteral("CALENDRIER DES CLOTURES JOURNALIERES");
    QString subtitle = QStringLiteral("DU ") + fromDate.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" AU ") +
                       toDate.toString(QStringLiteral("dd/MM/yyyy"));
    if (simplifiedOnly)
        subtitle += QStringLiteral(" - JOURNEES SIMPLIFIEES UNIQUEMENT");
    PrintDialogAnswer answer;
    if (ownDialog) {
        if (!ShowPrintDialog(title, answer))
            return;
        OpenPrintJob(title);
    }
    // The final type of each day is written on first need.
    FillTypeJournee2();
    platform::db::Recordset rs = MainDb().OpenRecordset(
        QStringLiteral("SELECT * FROM CLOJ WHERE [DATE]>=? AND [DATE]<=?") +
            (simplifiedOnly ? QStringLiteral(" AND TYPEJOURNEE2=1") : QString()) + QStringLiteral(" ORDER BY [DATE], NUM"),
        platform::db::dbOpenSnapshot, {platform::Variant(fromDate), platform::Variant(toDate)});
    qint16 page = 1;
    int line = closingcalendarHead(title, subtitle, page);
    if (rs.Eof())
        closingcalendarText(10, 260, line, QStringLiteral("Aucune journée ouverte sur la période demandée."),
                            PrintJobAlign::Left);
    for (; !rs.Eof(); rs.MoveNext()) {
        if (line > closingcalendarLastLine) {
            EndPrintPage();
            line = closingcalendarHead(title, subtitle, ++page);
        }
        const platform::Variant date = rs.Value(QStringLiteral("DATE"));
        const bool stayedSimplified = platform::CLng(GetField(rs, QStringLiteral("TYPEJOURNEE2"))) == daytype::Simplified;
        PrintJobFont(QStringLiteral("Arial"), 8, stayedSimplified, false, false);
        closingcalendarText(10, 90, line,
                            date.isDate() ? platform::DateOfSerial(date.dateSerial()).toString(QStringLiteral("dd.MM.yyyy"))
                                          : QString(),
                            PrintJobAlign::Centre);
        closingcalendarText(93, 290, line, GetField(rs, QStringLiteral("NOECR")).text(), PrintJobAlign::Left);
        closingcalendarText(293, 490, line,
                            platform::CLng(GetField(rs, QStringLiteral("TYPEJOURNEE"))) == daytype::Simplified
                                ? QStringLiteral("Journée simplifiée")
                                : QStringLiteral("Journée normale"),
                            PrintJobAlign::Left);
        ++line;
    }
    rs.Close();
    EndPrintPage();
    if (ownDialog) {
        ClosePrintJob();
        DispatchPrintJob(answer);
    }
}

} // namespace kvb
