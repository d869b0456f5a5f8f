#include "print/layout/reportheader.h"

#include "core/settings/globalsettings.h"
#include "core/records/prefs/prefs.h"
#include "core/settings/programidentity.h"
#include "platform/vb/variant/conversions.h"
#include "platform/vb/format/format.h"
#include "print/job/printjobstate.h"
#include "print/job/format/printjobwriters.h"
#include "print/layout/reportheaderentryno.h"
#include "print/layout/reportheaderstate.h"

namespace kvb {

namespace {

const QString reportheaderFont = QStringLiteral("Arial");
constexpr qint16 reportheaderDefaultTop = 10;

// "Page" followed by the number as a signed number is written: a blank before a positive one.
QString reportheaderPageText(qint16 page)
{
    return QStringLiteral("Page") + (page >= 0 ? QStringLiteral(" ") : QString()) + QString::number(page);
}

// Six digits with leading zeros.
QString reportheaderEntryNoText(qint32 entryNo)
{
    return QString::number(qint64(entryNo) + 1000000).right(6);
}

} // namespace

ReportHeaderTexts ReadReportHeaderTexts(qint16 lastEntryMode, platform::db::Database db)
{
    ReportHeaderTexts texts;
    texts.officeLine = ReadPref(Pref::IntituleEtude, db);
    if (ReportHeaderValues().MultiOfficeMode)
        texts.officeLine += QStringLiteral(" (") + ReadPref(Pref::Crpcen, db) + QStringLiteral(")");
    texts.dateText = ReadPref(Pref::DateComptable, db);
    const QString dateBound = lastEntryMode != 0 ? ReportHeaderValues().ReportDate : QString();
    texts.entryNoText = reportheaderEntryNoText(ReportLastEntryNo(dateBound, db));
    return texts;
}

void PrintReportHeader(const QString& title, const QString& subtitle, qint16 page, bool showDate,
                       qint16 lastEntryMode, platform::db::Database db)
{
    const ReportHeaderTexts texts = ReadReportHeaderTexts(lastEntryMode, db);
    DrawReportHeader(title, subtitle, page, texts.officeLine, texts.dateText, texts.entryNoText, showDate, lastEntryMode);
}

void DrawReportHeader(const QString& title, const QString& subtitle, qint16 page, const QString& officeLine,
                      const QString& dateText, const QString& entryNoText, bool showDate, qint16 lastEntryMode)
{
    qint16& top = ReportHeaderValues().HeaderTopOffset;
    if (top == 0)
        top = reportheaderDefaultTop;
    const qint32 t = top;
    const bool archive = ArchiveCapture().ArchiveCaptureMode;
    const qint32 l = archive ? 60 : 10;
    const qint16 size = archive ? 7 : 8;
    const qint32 r = 735 + 240 * (PrintJobEngine().PageOrientation - 1);

    PrintJobColor(0);
    PrintJobFont(reportheaderFont, 5, false, false, false);
    PrintJobText({l + 2, t + 42, l + 62, t + 62}, Settings().ProgramTitle2 + QStringLiteral("\r\n") + ProgramVersionText,
                 PrintJobAlign::Centre);
    PrintJobFont(reportheaderFont, size, true, false, false);
    PrintJobText({l + 2, t + 2, l + 402, t + 18}, officeLine, PrintJobAlign::Left);
    PrintJobText({r - 70, t + 2, r, t + 18}, reportheaderPageText(page), PrintJobAlign::Right);
    // In the archive mode the engine stamps each page with its own print time.
    if (!archive) {
        PrintJobFont(reportheaderFont, size, false, false, false);
        PrintJobText({r - 270, t + 2, r - 70, t + 18},
                     QStringLiteral("Edité le ")
                         + PrintJobEngine().JobStartTime.toString(QStringLiteral("dd.MM.yyyy 'à' hh:mm:ss")),
                     PrintJobAlign::Right);
        PrintJobFont(reportheaderFont, size, true, false, false);
    }
    PrintJobFrame({l, t + 18, r, lastEntryMode != 0 ? t + 70 : t + 58});
    PrintJobText({l + 2, t + 23, r, t + 39}, title, PrintJobAlign::Centre);
    PrintJobFont(reportheaderFont, size, false, false, false);
    qint32 subtitleTop = t + 39;
    if (lastEntryMode != 0) {
        PrintJobText({l + 2, t + 39, r, t + 55}, QStringLiteral("N° dernière écriture : ") + entryNoText,
                     PrintJobAlign::Centre);
        subtitleTop = t + 55;
    }
    PrintJobText({l + 2, subtitleTop, r, subtitleTop + 16}, subtitle, PrintJobAlign::Centre);
    if (!showDate)
        return;
    const platform::Variant date(dateText);
    if (platform::IsDate(date))
        PrintJobText({r - 98, t + 23, r, t + 39},
                     QStringLiteral("Date :   ") + platform::Format(platform::CDate(date), QStringLiteral("dd/mm/yyyy")),
                     PrintJobAlign::Left);
    if (!entryNoText.isEmpty() && lastEntryMode != -1)
        PrintJobText({r - 98, t + 39, r, t + 55}, QStringLiteral("Ecriture : ") + entryNoText, PrintJobAlign::Left);
}

} // namespace kvb
