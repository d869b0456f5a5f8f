#include "declarations/ifu/teledeclaration/tdanomalyreport.h"

#include "core/amounts/amounts.h"
#include "core/files/progress/progresswindow.h"
#include "declarations/ifu/teledeclaration/tdcheck.h"
#include "declarations/teletd/ifutdlayout.h"
#include "print/job/printjob.h"
#include "print/job/format/printjobwriters.h"
#include "print/layout/reportheader.h"
#include "print/output/dispatch.h"
#include "print/output/printdialog.h"

namespace kvb {

namespace {

constexpr int reportLastLine = 65;
constexpr qint32 reportRight = 735;

qint32 reportY(int line)
{
    return 96 + 14 * line;
}

void reportText(qint32 left, qint32 right, int line, const QString& text)
{
    PrintJobText({left, reportY(line), right, reportY(line) + 14}, text, PrintJobAlign::Left);
}

// The designation of each missing zone; a designation beginning with "-" completes the title of
// its group (the last zone without code that is no remark in brackets).
QStringList reportDesignations(const TdRecord& record, const QString& control)
{
    const int open = int(control.indexOf(QLatin1Char('(')));
    const QStringList codes = control.mid(open + 1).chopped(1).split(QStringLiteral(", "));
    QStringList lines;
    for (const QString& code : codes) {
        QString group;
        for (const TdRubric& rubric : record.rubrics) {
            const QString shown = TdRubricShownCode(rubric);
            if (shown.isEmpty() && !rubric.label.startsWith(QLatin1Char('(')))
                group = rubric.label;
            if (shown != code)
                continue;
            const QString label = rubric.label.startsWith(QLatin1Char('-')) ? group + QLatin1Char(' ') + rubric.label : rubric.label;
            lines.append(QStringLiteral(" - ") + code + QStringLiteral(" : ") + label.toLower());
        }
    }
    return lines;
}

} // namespace

bool PrintTdAnomalyReport(const QString& title, const QString& kind, const QString& year, const QList<TdFileRow>& rows, bool ownJob)
{
    ProgressWindow* progress = InstalledProgressWindow();
    if (progress) {
        progress->Show(title);
        progress->SetText(QStringLiteral("Préparation des données..."));
    }
    IfuTdLineReader reader(kind, year);
    int page = 0, line = 0;
    bool opened = false;
    for (int i = 0; i < rows.size(); ++i) {
        const TdFileRow& row = rows.at(i);
        if (progress)
            progress->SetText(QStringLiteral("Préparation des données...")
                              + FormatNum(double(i + 1) / double(rows.size()), QStringLiteral("###.00 %")));
        if (row.control == QLatin1String("OK") || row.control.isEmpty())
            continue;
        const QStringList designations =
            reportDesignations(reader.Parse(row.line, row.numInterv, row.numCpt), row.control);
        if (!opened && ownJob)
            OpenPrintJob(title);
        opened = true;
        if (line > reportLastLine) {
            EndPrintPage();
            line = 0;
        }
        if (line == 0) {
            NewPrintPage();
            PrintReportHeader(title, QStringLiteral("Rapport d'anomalies"), qint16(++page), true, 0);
            PrintJobFont(QStringLiteral("Arial"), 8, true, false, false);
            reportText(10, 110, 0, QStringLiteral("Article"));
            reportText(113, 513, 0, QStringLiteral("Nom"));
            reportText(516, 816, 0, QStringLiteral("Anomalie(s)"));
            for (const qint32 dy : {-2, 16, 18})
                PrintJobLine(10, reportY(0) + dy, reportRight, reportY(0) + dy);
            PrintJobFont(QStringLiteral("Arial"), 8, false, false, false);
            line = 2;
        }
        reportText(10, 110, line, row.article);
        reportText(113, 513, line, row.name);
        reportText(516, 816, line, row.control.left(int(row.control.indexOf(QLatin1Char('(')))).trimmed());
        ++line;
        for (const QString& designation : designations)
            reportText(30, 430, line++, designation);
        PrintJobColor(0xC0C0C0);
        PrintJobColorLine(10, reportY(line - 1) + 14 + 5, reportRight, reportY(line - 1) + 14 + 5);
        PrintJobColor(0);
        ++line;
    }
    if (opened)
        EndPrintPage();
    if (opened && ownJob)
        ClosePrintJob();
    if (progress)
        progress->Unload();
    return opened;
}

void RunTdAnomalyReport(const QString& title, const QString& kind, const QString& year, const QList<TdFileRow>& rows)
{
    PrintDialogAnswer answer;
    if (!ShowPrintDialog(title + QStringLiteral(" - Rapport d'anomalies"), answer))
        return;
    if (PrintTdAnomalyReport(title, kind, year, rows))
        DispatchPrintJob(answer);
}

} // namespace kvb
