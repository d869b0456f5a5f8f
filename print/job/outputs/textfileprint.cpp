#include "print/job/outputs/textfileprint.h"

#include "core/files/operations/filetext.h"
#include "print/job/printjob.h"
#include "print/job/format/printjobrecord.h"
#include "print/job/format/printjobwriters.h"
#include "print/output/printoutput.h"

#include <QFileInfo>
#include <QStringList>

namespace kvb {

namespace {

// Page units are 1/96 inch; an A4 page in portrait, with a margin.
constexpr qint32 textfileprintLeft = 48;
constexpr qint32 textfileprintRight = 746;
constexpr qint32 textfileprintTop = 48;
constexpr qint32 textfileprintBottom = 1060;
constexpr qint32 textfileprintLineHeight = 16;

void textfileprintNewPage()
{
    NewPrintPage();
    PrintJobColor(0);
    PrintJobFont(QStringLiteral("Courier New"), 10, false, false, false);
}

} // namespace

void PrintTextFile(const QString& path)
{
    QStringList lines = ReadFileText(path).split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    OpenPrintJob(QFileInfo(path).fileName());
    textfileprintNewPage();
    qint32 y = textfileprintTop;
    for (QString line : lines) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        if (y + textfileprintLineHeight > textfileprintBottom) {
            EndPrintPage();
            textfileprintNewPage();
            y = textfileprintTop;
        }
        PrintJobText({textfileprintLeft, y, textfileprintRight, y + textfileprintLineHeight}, line, PrintJobAlign::Left);
        y += textfileprintLineHeight;
    }
    EndPrintPage();
    ClosePrintJob();
    OutputPrintJob(1, true, 0, 0);
}

} // namespace kvb
