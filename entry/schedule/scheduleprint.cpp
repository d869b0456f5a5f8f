/*
 * Lays out the schedule list as a print job, with line_ as the cursor that moves down the page.
 * PrintEchFact opens the job, groups the flat list into invoices with their credit notes, hands
 * each group to SchedulePrint and closes the job. While the rows are printed the object adds up
 * the amounts and counts, so Finish must come last: it prints them and ends the open page.
 */
#include "entry/schedule/scheduleprint.h"

#include "core/amounts/amounts.h"
#include "core/settings/amountsettings.h"
#include "platform/vb/format/format.h"
#include "print/job/printjob.h"
#include "print/job/format/printjobwrap.h"
#include "print/job/format/printjobwriters.h"
#include "print/layout/reportcolumnheads.h"
#include "print/layout/reportheader.h"
#include "print/layout/reportlines.h"

namespace kvb {

namespace {

// Tested only before an invoice, so no page break falls between an invoice and its credit notes.
constexpr int schedprintLastLine = 62;
constexpr qint32 schedprintLabelWidth = 230;

void schedprintText(int line, qint32 left, qint32 right, const QString& text, qint32 align = PrintJobAlign::Left)
{
    PrintJobText({left, ReportLineTop(line), right, ReportLineTop(line + 1)}, text, align);
}

QString schedprintMoney(double value)
{
    return FormatNum(value, AmountFormat());
}

class SchedulePrint {
public:
    SchedulePrint(const QString& title, const QString& subtitle) : title_(title), subtitle_(subtitle) {}

    void Invoice(const ScheduleLine& invoice, const QList<ScheduleLine>& notes)
    {
        // page_ at 0 means that no page has been started, so there is none to end first.
        if (page_ == 0 || line_ > schedprintLastLine) {
            if (page_ > 0)
                EndPrintPage();
            startPage();
        }
        ++invoices_;
        double net = invoice.mt;
        line(invoice, invoice);
        for (const ScheduleLine& note : notes) {
            line(note, invoice);
            net += note.mt;
            ++creditNotes_;
        }
        // An invoice of 1200 with a note of -200 gets 1000 under a rule, on a line of its own; for
        // a lone invoice the net would only repeat its amount.
        if (!notes.isEmpty()) {
            PrintJobLine(615, ReportLineTop(line_), 730, ReportLineTop(line_));
            schedprintText(line_, 615, 730, schedprintMoney(net), PrintJobAlign::Right);
            ++line_;
        }
        PrintJobColor(0xC0C0C0);
        PrintJobColorLine(10, ReportLineTop(line_), 735, ReportLineTop(line_));
        // The grey is meant for the rule alone; what follows is printed in colour 0.
        PrintJobColor(0);
    }

    bool Finish()
    {
        if (page_ == 0)
            return false;
        ++line_;
        const qint32 y = ReportLineTop(line_);
        PrintJobLine(615, y - 2, 730, y - 2);
        PrintJobLine(615, y, 730, y);
        QString count = QString::number(invoices_) + QStringLiteral(" FACTURE(S)");
        if (creditNotes_ > 0)
            count += QStringLiteral(" AVEC ") + QString::number(creditNotes_) + QStringLiteral(" AVOIR(S)");
        count += QStringLiteral(" POUR UN TOTAL DE") + QString(3, QChar(0xA0));
        schedprintText(line_, 10, 612, count, PrintJobAlign::Right);
        schedprintText(line_, 615, 730, schedprintMoney(total_), PrintJobAlign::Right);
        EndPrintPage();
        return true;
    }

private:
    // A credit note shows its own date, entry, label and amount under its invoice's due date.
    void line(const ScheduleLine& shown, const ScheduleLine& invoice)
    {
        schedprintText(line_, 10, 65, shown.date.toString(QStringLiteral("dd.MM.yyyy")), PrintJobAlign::Centre);
        schedprintText(line_, 68, 105, platform::Format(shown.noEcr, QStringLiteral("000000")), PrintJobAlign::Centre);
        schedprintText(line_, 108, 163, invoice.due.toString(QStringLiteral("dd/MM/yyyy")), PrintJobAlign::Centre);
        schedprintText(line_, 166, 176, shown.piece);
        schedprintText(line_, 179, 379, invoice.accountCode + u' ' + shown.accountName);
        QString wrapped;
        const int lines = std::max<int>(1, WrapPrintText(shown.lib, wrapped, schedprintLabelWidth, false));
        PrintJobText({382, ReportLineTop(line_), 612, ReportLineTop(line_ + lines)}, wrapped, PrintJobAlign::Left);
        schedprintText(line_, 615, 730, schedprintMoney(shown.mt), PrintJobAlign::Right);
        // Credit notes come in with their own sign, so the grand total is net of them.
        total_ += shown.mt;
        line_ += lines;
    }

    void startPage()
    {
        NewPrintPage();
        ++page_;
        PrintReportHeader(title_, subtitle_, qint16(page_), true, 0);
        PrintReportColumnHeads({{10, 65, QStringLiteral("DATE"), PrintJobAlign::Centre},
                                {68, 105, QStringLiteral("ECR."), PrintJobAlign::Centre},
                                {108, 163, QStringLiteral("ECH."), PrintJobAlign::Centre},
                                {166, 176, QString(), PrintJobAlign::Left},
                                {179, 379, QStringLiteral("COMPTE "), PrintJobAlign::Left},
                                {382, 612, QStringLiteral("LIBELLE "), PrintJobAlign::Left},
                                {615, 730, QStringLiteral("MONTANT"), PrintJobAlign::Right}});
        line_ = 2;
    }

    QString title_;
    QString subtitle_;
    int page_ = 0;
    int line_ = 0;
    int invoices_ = 0;
    int creditNotes_ = 0;
    double total_ = 0;
};

} // namespace

bool PrintEchFact(const QString& title, const QString& subtitle, const QList<ScheduleLine>& lines)
{
    OpenPrintJob(title);
    SchedulePrint print(title, subtitle);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (lines.at(i).creditNote)
            continue;
        QList<ScheduleLine> notes;
        // Relies on the order LoadScheduleLines gives, each invoice directly followed by its
        // credit notes; the run stops at the next invoice or at the end of the list.
        for (qsizetype j = i + 1; j < lines.size() && lines.at(j).creditNote; ++j)
            notes.append(lines.at(j));
        print.Invoice(lines.at(i), notes);
    }
    const bool printed = print.Finish();
    // The job is opened before it is known whether there is an invoice, so it is closed in both
    // cases.
    ClosePrintJob();
    return printed;
}

} // namespace kvb
