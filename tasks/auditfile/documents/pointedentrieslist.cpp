#include "tasks/auditfile/documents/pointedentrieslist.h"

#include "accounts/records/rowvalues.h"
#include "core/files/folders/folderarchives.h"
#include "core/files/progress/progresswindow.h"
#include "core/records/year/maindb.h"
#include "core/text/accounts/cptcode.h"
#include "platform/os/paths/paths.h"
#include "platform/vb/variant/error.h"
#include "print/job/printjob.h"
#include "print/job/printjobstate.h"
#include "print/job/format/printjobwriters.h"
#include "print/layout/reportheader.h"
#include "print/render/renderscan.h"
#include "reconciliation/archive/reconciliationarchive.h"

#include <QFile>
#include <QRegularExpression>

namespace kvb {

namespace {

const QString pointedHeading = QStringLiteral("RELEVE DU ");
const QString pointedFont = QStringLiteral("Arial");
const QString pointedBreak = QStringLiteral("\r\n");

struct PointedColumn {
    qint32 from, to;
    const char* title;
    qint32 titleAlign, cellAlign;
};

const PointedColumn pointedColumns[7] = {
    {10, 65, "PIECE", PrintJobAlign::Left, PrintJobAlign::Left},
    {68, 123, "DATE", PrintJobAlign::Centre, PrintJobAlign::Left},
    {126, 211, "TOTAL PIECE", PrintJobAlign::Centre, PrintJobAlign::Right},
    {219, 261, "ECRIT.", PrintJobAlign::Centre, PrintJobAlign::Left},
    {264, 464, "COMPTE", PrintJobAlign::Left, PrintJobAlign::Left},
    {467, 552, "MONTANT", PrintJobAlign::Right, PrintJobAlign::Right},
    {560, 735, "LIBELLE", PrintJobAlign::Left, PrintJobAlign::Left}};

PrintJobRect pointedRow(qint32 from, qint32 to, int n)
{
    return {from, 90 + 14 * n, to, 104 + 14 * n};
}

void pointedPageTop(const QString& title, const QString& subtitle, int& page, int& n)
{
    NewPrintPage();
    ++page;
    PrintReportHeader(title, subtitle, qint16(page), true, 0);
    PrintJobFont(pointedFont, 8, true, false, false);
    for (const PointedColumn& column : pointedColumns)
        PrintJobText(pointedRow(column.from, column.to, n), QString::fromUtf8(column.title), column.titleAlign);
    for (const int y : {88, 104, 106})
        PrintJobLine(10, y + 14 * n, 735, y + 14 * n);
    n += 2;
}

struct PointedStatement {
    qint64 num = 0;
    QDate date, statementDate;
};

// The journals reconciled in the period, each once, in the order of their rows.
QStringList pointedJournals(const QDate& start, const QDate& end)
{
    QStringList journals;
    platform::db::Recordset rs = MainDb().OpenRecordset(
        QStringLiteral("SELECT JL,[DATE] FROM RBQIMP WHERE [DATE]>=? AND [DATE]<=? GROUP BY JL,[DATE] ORDER BY JL,[DATE]"),
        platform::db::dbOpenSnapshot, {start, end});
    for (; !rs.Eof(); rs.MoveNext()) {
        const QString journal = RowText(rs, "JL");
        if (!journals.contains(journal))
            journals << journal;
    }
    rs.Close();
    return journals;
}

QList<PointedStatement> pointedStatements(const QString& journal, const QDate& start, const QDate& end)
{
    QList<PointedStatement> statements;
    platform::db::Recordset rs = MainDb().OpenRecordset(
        QStringLiteral("SELECT * FROM RBQIMP WHERE JL=? AND [DATE]>=? AND [DATE]<=? ORDER BY DTRELEVE,NUM"),
        platform::db::dbOpenSnapshot, {journal, start, end});
    for (; !rs.Eof(); rs.MoveNext())
        statements.append({qint64(RowNumber(rs, "NUM")), RowDate(rs, "DATE"), RowDate(rs, "DTRELEVE")});
    rs.Close();
    return statements;
}

QString pointedSubtitle(const QString& journal)
{
    QString subtitle = QStringLiteral("Journal ") + journal + QStringLiteral(" - ");
    platform::db::Recordset rs =
        MainDb().OpenRecordset(QStringLiteral("SELECT * FROM CPT WHERE JL=?"), platform::db::dbOpenSnapshot, {journal});
    if (!rs.Eof())
        subtitle += GetCptCode(rs) + QStringLiteral(" ") + RowText(rs, "LIB");
    rs.Close();
    return subtitle;
}

// The statement's archived print brought back over the temporary job and read as text; empty
// when the archives no longer hold it.
QString pointedExtract(qint64 num)
{
    const QString job = platform::MapPath(PrintJobEngine().JobPath);
    QFile::remove(job);
    try {
        ZipAndMoveFile(ArchivedReconciliationPath(num), PrintJobEngine().JobPath);
        if (QFile::exists(job))
            return ExtractPrintJobPointedLines();
    } catch (const platform::Error&) {
        // A damaged print adds nothing; the other statements are still read.
    }
    return QString();
}

QString pointedDateText(const QDate& date)
{
    return date.toString(QStringLiteral("dd/MM/yyyy"));
}

// The journal's list text, read with the job path moved to a temporary file beside it.
QString pointedJournalText(const QString& journal, const QDate& start, const QDate& end, ProgressWindow* progress,
                           bool& found)
{
    QString text;
    for (const PointedStatement& statement : pointedStatements(journal, start, end)) {
        found = true;
        if (progress)
            progress->SetText(QStringLiteral("Pointage du jounal ") + journal + QStringLiteral(" du ")
                              + pointedDateText(statement.date) + QStringLiteral(" - Relevé du ")
                              + pointedDateText(statement.statementDate));
        text += PointedStatementText(pointedExtract(statement.num), statement.statementDate);
    }
    return text;
}

} // namespace

QString PointedStatementText(const QString& extracted, const QDate& statementDate)
{
    const qsizetype firstBreak = extracted.indexOf(u'\n');
    QString lines = firstBreak < 0 ? QString() : extracted.mid(firstBreak + 1);
    // Each later page of the print repeats the table's titles: they are no entries either.
    static const QRegularExpression pageTitles(QStringLiteral("^PIECE\tDATE\t[^\n]*\n"),
                                               QRegularExpression::MultilineOption);
    lines.remove(pageTitles);
    if (lines.isEmpty())
        return QString();
    return pointedHeading + statementDate.toString(QStringLiteral("dd.MM.yyyy")) + pointedBreak + lines;
}

QStringList PointedListLines(const QString& listText)
{
    QString text = listText;
    text.replace(pointedBreak + pointedBreak, pointedBreak);
    QStringList lines = text.split(pointedBreak);
    while (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

void PrintPointedListLines(const QStringList& lines, const QString& title, const QString& subtitle, int& page)
{
    if (lines.isEmpty())
        return;
    int n = 0;
    for (const QString& line : lines) {
        const bool heading = line.startsWith(pointedHeading);
        if (n > 65 || (n > 60 && heading)) {
            EndPrintPage();
            n = 0;
        }
        if (n == 0)
            pointedPageTop(title, subtitle, page, n);
        const QStringList items = line.split(u'\t');
        if (heading) {
            if (n > 2)
                ++n;
            PrintJobFont(pointedFont, 8, true, false, false);
            PrintJobText(pointedRow(10, 125, n), items.value(0), PrintJobAlign::Left);
            PrintJobLine(10, 102 + 14 * n, 125, 102 + 14 * n);
        } else {
            PrintJobFont(pointedFont, 8, false, false, false);
            for (int i = 0; i < 7; ++i)
                PrintJobText(pointedRow(pointedColumns[i].from, pointedColumns[i].to, n), items.value(i),
                             pointedColumns[i].cellAlign);
        }
        ++n;
    }
    EndPrintPage();
}

bool PrintPointedEntriesList(const QString& start, const QString& end)
{
    const QDate from = ValueDate(platform::Variant(start));
    const QDate to = ValueDate(platform::Variant(end));
    if (!from.isValid() || !to.isValid())
        return false;
    const QString title = QStringLiteral("Liste des écritures pointées") + QStringLiteral(" du ") + start
                          + QStringLiteral(" au ") + end;
    PrintJobEngineState& engine = PrintJobEngine();
    bool found = false;
    int page = 0;
    for (const QString& journal : pointedJournals(from, to)) {
        const QString jobPath = engine.JobPath;
        engine.JobPath = QString(jobPath).replace(QStringLiteral(".tmp"), QStringLiteral("-2.tmp"));
        ClosePrintJob();
        ProgressWindow* progress = InstalledProgressWindow();
        if (progress)
            progress->Show(title);
        const QString subtitle = pointedSubtitle(journal);
        QString text;
        try {
            text = pointedJournalText(journal, from, to, progress, found);
        } catch (...) {
            engine.JobPath = jobPath;
            if (progress)
                progress->Unload();
            throw;
        }
        if (progress)
            progress->Unload();
        QFile::remove(platform::MapPath(engine.JobPath));
        engine.JobPath = jobPath;
        ReopenPrintJob();
        PrintPointedListLines(PointedListLines(text), title, subtitle, page);
    }
    return found;
}

} // namespace kvb
