/*
 * Prints the findings of the file diagnostic as one print job and, when asked, sends it to the
 * output. Print builds a DiagReportPage, which opens the job and its first page, then hands it to
 * the entry lines, the account groups and the journals in turn. These helpers share that page's
 * line counter: they write at the current line and then call advance, which is where pages break.
 * close must come last, before any dispatch, because no destructor ends the job.
 */
#include "reports/diagnostic/diagnosticreport.h"

#include "core/amounts/amounts.h"
#include "core/settings/amountsettings.h"
#include "core/settings/globalsettings.h"
#include "core/users/techintervention.h"
#include "print/job/printjob.h"
#include "print/job/format/printjobwriters.h"
#include "print/layout/reportheader.h"
#include "print/output/dispatch.h"
#include "print/output/printoutputrequests.h"
#include "platform/vb/format/format.h"

namespace kvb {

namespace {

using platform::Variant;

constexpr int diagLinesPerPage = 58;
constexpr int diagLineHeight = 13;
constexpr int diagFirstLineY = 80;

// The report's page: the line counter, the page number and the header of each new page.
class DiagReportPage {
public:
    DiagReportPage() : subtitle_(QStringLiteral("en ") + Settings().EditionWord.toUpper())
    {
        OpenPrintJob(title_);
        NewPrintPage();
        header();
    }

    int y() const { return diagFirstLineY + diagLineHeight * line_; }
    int line() const { return line_; }

    void text(int left, int right, const QString& text, qint32 align = PrintJobAlign::Left)
    {
        PrintJobText({left, y(), right, y() + diagLineHeight}, text, align);
    }

    void font(bool bold) { PrintJobFont(QStringLiteral("Arial"), 8, bold, false, false); }

    // A section title in bold with its rule, " : OK" after it when the section found nothing.
    void sectionTitle(const QString& title, bool ok)
    {
        // The OK is drawn before the font goes back to regular, so it is bold like the title. The
        // rule lies 4 units under the text box.
        font(true);
        text(10, 310, title);
        PrintJobLine(10, y() + diagLineHeight + 4, 160, y() + diagLineHeight + 4);
        if (ok)
            text(310, 360, QStringLiteral(" : OK"));
        font(false);
    }

    // Each line moved past ends the page after its 58th line and begins the next with its header.
    void advance(int lines = 1)
    {
        for (int i = 0; i < lines; ++i) {
            ++line_;
            if (line_ > diagLinesPerPage) {
                EndPrintPage();
                line_ = 0;
            }
            // The counter has just been raised, so 0 can only come from the break above.
            if (line_ == 0) {
                ++page_;
                NewPrintPage();
                header();
            }
        }
    }

    void close()
    {
        EndPrintPage();
        ClosePrintJob();
    }

private:
    void header()
    {
        PrintReportHeader(title_, subtitle_, page_, true, 0);
        font(false);
    }

    const QString title_ = QStringLiteral("Diagnostic des fichiers");
    QString subtitle_;
    int line_ = 0;
    qint16 page_ = 1;
};

QString diagAmount(double amount)
{
    return FormatNum(amount, AmountFormat());
}

QString diagJournal(qint32 numjrl)
{
    // Adding 100 keeps the leading zero: 7 gives 107 and then 07, 23 gives 123 and then 23.
    return QString::number(100 + numjrl).right(2);
}

// An entry line's cells; the wide layout is the one under a faulty account.
void diagEntryCells(DiagReportPage& page, const DiagEntryLine& line, bool wide)
{
    // The wide layout gives the label 100 units more and moves the last two cells by as much. The
    // narrow one ends at 604, which leaves 607 to 707 for the fault that diagPrintLines adds.
    page.text(20, 70, QString::number(line.num));
    page.text(73, 123, QString::number(line.numcpt));
    page.text(126, 181, platform::Format(line.date, QStringLiteral("dd/mm/yyyy")));
    page.text(184, 259, diagAmount(line.mt), PrintJobAlign::Right);
    page.text(282, 337, line.piece);
    page.text(340, wide ? 578 : 478, line.libelle);
    page.text(wide ? 581 : 481, wide ? 631 : 531, QString::number(line.noecr), PrintJobAlign::Right);
    page.text(wide ? 654 : 554, wide ? 704 : 604, diagJournal(line.numjrl));
}

void diagPrintLines(DiagReportPage& page, const DiagnosticFindings& findings)
{
    for (const DiagFaultyLine& faulty : findings.lines) {
        if (page.line() == 0) {
            page.sectionTitle(QStringLiteral("Vérification des écritures"), false);
            page.advance(2);
        }
        diagEntryCells(page, faulty.line, false);
        page.font(true);
        page.text(607, 707, QStringLiteral(": ") + faulty.fault());
        page.font(false);
        page.advance();
    }
    if (!findings.lines.isEmpty())
        page.advance();
}

void diagPrintAccount(DiagReportPage& page, const DiagFaultyAccount& account)
{
    page.text(10, 60, QString::number(account.num));
    page.text(63, 128, account.code);
    page.text(131, 329, account.lib);
    page.text(332, 407, diagAmount(account.debit), PrintJobAlign::Right);
    page.text(410, 485, diagAmount(account.credit), PrintJobAlign::Right);
    page.advance(2);
    for (const DiagEntryLine& line : account.lines) {
        diagEntryCells(page, line, true);
        page.advance();
    }
    for (const auto& [caption, amount] : {std::pair{QStringLiteral("DEBIT"), account.movementDebit},
                                          std::pair{QStringLiteral("CREDIT"), account.movementCredit}}) {
        page.text(20, 70, caption);
        page.text(73, 148, diagAmount(amount), PrintJobAlign::Right);
        page.advance();
    }
    page.advance(2);
}

void diagPrintGroups(DiagReportPage& page, const DiagnosticFindings& findings)
{
    for (const DiagAccountGroup& group : findings.groups) {
        if (group.isClass)
            page.advance(2);
        page.sectionTitle(group.title, group.ok());
        page.advance(2);
        for (const DiagFaultyAccount& account : group.accounts)
            diagPrintAccount(page, account);
        if (!group.groupFault.isEmpty()) {
            page.text(20, 420, group.groupFault);
            page.advance();
        }
    }
}

void diagPrintJournals(DiagReportPage& page, const DiagnosticFindings& findings)
{
    // A check that was not made prints no section: its empty fault list would otherwise show as
    // OK.
    if (!findings.journalsChecked)
        return;
    page.advance();
    page.sectionTitle(QStringLiteral("Test des journaux"), findings.journalFaults.isEmpty());
    page.advance(2);
    for (const QString& fault : findings.journalFaults) {
        page.text(20, 420, fault);
        page.advance();
    }
}

} // namespace

void PrintedDiagnosticReport::Print(const DiagnosticFindings& findings, bool output)
{
    DiagReportPage page;
    diagPrintLines(page, findings);
    diagPrintGroups(page, findings);
    diagPrintJournals(page, findings);
    // A stopped diagnostic may lack faults only because it did not reach the end, so it gets no
    // conclusion.
    if (!findings.stopped && !findings.anyFault()) {
        page.advance();
        page.font(true);
        page.text(10, 735, QStringLiteral("CONCLUSION : RIEN A SIGNALER."), PrintJobAlign::Centre);
        page.font(false);
    }
    page.close();
    // Without output the job is still built and closed, but not dispatched.
    if (!output)
        return;
    if (IsTechMode()) {
        DispatchPrintJob(true, 1, true, 0, 0);
        return;
    }
    // The requests are shared state, so both are cleared before this dispatch instead of keeping
    // what an earlier print set.
    OutputRequests().PdfRequested = false;
    OutputRequests().MailRequested = false;
    DispatchPrintJob(false, 1, true, 0, 0);
}

void InstallPrintedDiagnosticReport()
{
    // Static because the installed pointer outlives this call; a second call installs the same
    // object.
    static PrintedDiagnosticReport report;
    InstallDiagnosticReport(&report);
}

} // namespace kvb
