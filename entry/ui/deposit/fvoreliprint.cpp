// The follow-up window's "Imprimer...": the list as it stands, with each account's action, and
// the same print kept as a PDF in the VORELI records before the actions run.
#include "entry/ui/deposit/fvoreli.h"

#include "core/amounts/amounts.h"
#include "core/settings/amountsettings.h"
#include "entry/deposit/followup/voreliopening.h"
#include "print/job/printjob.h"
#include "print/job/format/printjobwrap.h"
#include "print/job/format/printjobwriters.h"
#include "print/layout/reportheader.h"
#include "print/output/dispatch.h"
#include "print/output/pdfoutput.h"
#include "print/output/printdialog.h"

#include <QDate>

namespace kvb {

namespace {

constexpr int fvoreliprintLastLine = 60;

qint32 fvoreliprintY(int line)
{
    return 89 + 14 * line;
}

struct FVoreliColumn {
    const char* heading;
    qint32 left, right, align;
};

// fvoreliprintItem repeats these bounds for its values, so a column moved here must be moved there
// too. The tick box it draws from 722 has no heading.
const FVoreliColumn fvoreliOldToNew[] = {
    {"COMPTE", 10, 245, PrintJobAlign::Left},     {"AFFAIRE", 248, 483, PrintJobAlign::Left},
    {"CREE LE", 486, 546, PrintJobAlign::Centre}, {"MT DEPOSE", 546, 626, PrintJobAlign::Right},
    {"REF. CDC", 629, 719, PrintJobAlign::Centre},
};
const FVoreliColumn fvoreliDormant[] = {
    {"COMPTE", 10, 245, PrintJobAlign::Left},    {"REF", 245, 305, PrintJobAlign::Centre},
    {"DERN.MVT", 305, 365, PrintJobAlign::Centre}, {"SOLDE", 365, 445, PrintJobAlign::Right},
    {"ACTION", 445, 545, PrintJobAlign::Centre}, {"MOTIF", 545, 645, PrintJobAlign::Centre},
};

void fvoreliprintText(int line, qint32 left, qint32 right, qint32 align, const QString& text)
{
    PrintJobText({left, fvoreliprintY(line), right, fvoreliprintY(line) + 14}, text, align);
}

// Opens a page and leaves the font in its ordinary setting after the headings. The caller ends the
// page before asking for another.
void fvoreliprintPage(const QString& title, qint16 page, bool dormant)
{
    NewPrintPage();
    PrintReportHeader(title, QString(), page, true, 0);
    PrintJobFont(QStringLiteral("Arial"), 8, true, false, false);
    if (dormant)
        for (const FVoreliColumn& c : fvoreliDormant)
            fvoreliprintText(1, c.left, c.right, c.align, QString::fromUtf8(c.heading));
    else
        for (const FVoreliColumn& c : fvoreliOldToNew)
            fvoreliprintText(1, c.left, c.right, c.align, QString::fromUtf8(c.heading));
    PrintJobFont(QStringLiteral("Arial"), 8, false, false, false);
}

// The lines of one account; answers how many it took.
int fvoreliprintItem(const VoreliItem& item, int line, bool dormant)
{
    const QString balance = FormatNum(item.balance(), AmountFormat());
    // Set anew for each account, because a zero balance prints in the font setting of the
    // headings.
    PrintJobFont(QStringLiteral("Arial"), 8, item.balance() == 0, false, false);
    fvoreliprintText(line, 10, 245, PrintJobAlign::Left, item.code + u' ' + item.intitule);
    if (!dormant) {
        fvoreliprintText(line, 248, 483, PrintJobAlign::Left, item.libAffaire);
        fvoreliprintText(line, 486, 546, PrintJobAlign::Centre, item.sDateCrea);
        fvoreliprintText(line, 546, 626, PrintJobAlign::Right, balance);
        fvoreliprintText(line, 629, 719, PrintJobAlign::Centre, item.refDoOld);
        // A 10 by 10 box with 2 units of margin above and below in the 14-unit line; the x marks a
        // selected account.
        PrintJobFrame({722, fvoreliprintY(line) + 2, 732, fvoreliprintY(line) + 12});
        if (item.selected)
            fvoreliprintText(line, 722, 732, PrintJobAlign::Centre, QStringLiteral("x"));
        return 1;
    }
    const QString aff = item.libAffaire.trimmed().isEmpty() ? QStringLiteral("[affaire non saisie]") : item.libAffaire;
    // The case goes on the second line, indented under the account.
    fvoreliprintText(line + 1, 75, 245, PrintJobAlign::Left, aff);
    fvoreliprintText(line, 245, 305, PrintJobAlign::Centre,
                     item.refNot.isEmpty() ? item.refClerc : item.refNot + u'/' + item.refClerc);
    fvoreliprintText(line, 305, 365, PrintJobAlign::Centre, item.sDateDernMvt);
    fvoreliprintText(line, 365, 445, PrintJobAlign::Right, balance);
    fvoreliprintText(line, 445, 565, PrintJobAlign::Centre, VoreliActionText(item.Action, item.actionDate));
    QString wrapped;
    // The reason column is 150 units wide, 15 of them kept as margin, which leaves 135 for
    // wrapping.
    const int lines = WrapPrintText(item.actionMotif, wrapped, 715 - 565 - 15, false);
    const QStringList reasons = wrapped.split(QStringLiteral("\r\n"));
    for (int i = 0; i < lines; ++i)
        fvoreliprintText(line + i, 565, 715, PrintJobAlign::Left, reasons.value(i));
    // Never less than 2, as the case text fills the second line: a one-line reason takes 2 lines,
    // a four-line reason 4.
    return qMax(lines, 2);
}

} // namespace

// Works in two ways. With autoPrint_ set there is no dialog and the job is written to a PDF
// record; otherwise the dialog comes first, and cancelling it leaves before any job is opened.
void FVoreli::ImprListe()
{
    const QString title = Caption();
    PrintDialogAnswer answer;
    if (!autoPrint_ && !ShowPrintDialog(title, answer))
        return;
    const bool dormant = List().Mode() == voreliListMode::Dormant;
    OpenPrintJob(title);
    qint16 page = 1;
    fvoreliprintPage(title, page, dormant);
    int line = 3;
    double total = 0;
    for (int i = 0; i < List().itemsCount(); ++i) {
        const VoreliItem* item = List().GetItem(i);
        if (item == nullptr)
            continue;
        if (line > fvoreliprintLastLine) {
            EndPrintPage();
            fvoreliprintPage(title, ++page, dormant);
            line = 3;
        }
        line += fvoreliprintItem(*item, line, dormant);
        // Rounded after each addition, so that binary fractions do not build up over a long list.
        total = RoundMtFormat(total + item->balance(), 0);
    }
    PrintJobFont(QStringLiteral("Arial"), 8, false, false, false);
    // The bounds of the balance column of each layout, so the total lines up under the amounts.
    const qint32 left = dormant ? 365 : 546;
    const qint32 right = dormant ? 445 : 626;
    ++line;
    PrintJobLine(left, fvoreliprintY(line) - 5, right, fvoreliprintY(line) - 5);
    fvoreliprintText(line, left, right, PrintJobAlign::Right, FormatNum(total, AmountFormat()));
    EndPrintPage();
    ClosePrintJob();
    // The job must be closed before it is written or sent. The file name depends on the mode,
    // which keeps the two kinds of record apart.
    if (autoPrint_)
        WritePrintJobPdf(VoreliRecordPath(dormant ? QStringLiteral(" - TRANSFERT DO - ACTIONS.PDF")
                                                  : QStringLiteral(" - TRANSFERT ANC. DO - ACTIONS.PDF")),
                         true, 0, 0);
    else
        DispatchPrintJob(answer);
}

} // namespace kvb
