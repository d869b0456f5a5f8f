/*
 * Builds print jobs from the declaration's page images and from two lists of rows. A job is opened
 * only once the print dialog is accepted, then filled page by page, closed and dispatched. List
 * text sits on a grid of lines that small helpers turn into coordinates. In both list prints a
 * line counter of 0 means that no page is open, so the next row must begin one. The declaration's
 * own pages bypass the grid, because the component writes them as whole images.
 */
#include "declarations/dap/dapprint.h"

#include "core/amounts/amounts.h"
#include "core/files/operations/filetext.h"
#include "core/settings/amountsettings.h"
#include "core/workstation/quit/quitprogress.h"
#include "platform/os/paths/paths.h"
#include "platform/uiservices/dialogservice.h"
#include "platform/uiservices/msgbox.h"
#include "print/job/printjob.h"
#include "print/job/format/printjobwrap.h"
#include "print/job/format/printjobwriters.h"
#include "print/layout/reportheader.h"
#include "print/output/dispatch.h"

#include <QImageReader>

#include <algorithm>

namespace kvb {

namespace {

constexpr int dapprintLastLine = 65;
constexpr qint32 dapprintLightGrey = 12632256;

qint32 dapprintY(int line)
{
    return 80 + 14 * line;
}

// The box is as high as the given number of lines, so a wrapped text must come with its line
// count. The font is the one last set, which is why callers switch it before the call.
void dapprintText(qint32 left, qint32 right, int line, const QString& text, qint32 align, int lines = 1)
{
    const qint32 top = dapprintY(line);
    PrintJobText({left, top, right, top + 14 * lines}, text, align);
}

void dapprintArial(bool bold, bool italic = false)
{
    PrintJobFont(QStringLiteral("Arial"), 8, bold, false, italic);
}

// The text is held as UTF-8 bytes and decoded when drawn, which the "N°" head needs. The edges
// must match those the rows use for the same column.
struct DapprintHead {
    qint32 left, right;
    const char* text;
    qint32 align;
};

// A page begun with the report header and the column heads: the next free line.
template <size_t N>
int dapprintNewPage(const QString& caption, const QString& subtitle, int& page, const DapprintHead (&heads)[N])
{
    NewPrintPage();
    // The page number is raised through the caller's variable, so it runs on from page to page
    // and, in PrintPCN, from the first pass into the second.
    PrintReportHeader(caption, subtitle, ++page, true, 0);
    dapprintArial(true);
    for (const DapprintHead& head : heads)
        dapprintText(head.left, head.right, 0, QString::fromUtf8(head.text), head.align);
    PrintJobLine(10, dapprintY(1) + 4, 735, dapprintY(1) + 4);
    PrintJobLine(10, dapprintY(1) + 6, 735, dapprintY(1) + 6);
    // Back to the plain face after the bold heads, since the rows that follow count on it.
    dapprintArial(false);
    return 2;
}

// The scaled size of a page image 740 units wide, its proportions kept.
PrintJobRect dapprintImageRect(const QString& path)
{
    const QSize size = QImageReader(platform::MapPath(path)).size();
    // An image of 1000 by 1414 pixels gives a height of 1046. An unreadable image has no positive
    // width, so the fixed height also avoids a division by zero.
    const qint32 height = size.width() > 0 ? qint32(740.0 * size.height() / size.width()) : 1047;
    return {10, 0, 750, height};
}

} // namespace

void PrintDap(DapComponent& component, const QString& caption, const QString& workFolder)
{
    // The question comes before any page is drawn, and its default button is the second one, No,
    // so that a reflex Enter prints nothing.
    if (component.Status() != 2
        && platform::ui::MsgBox(QStringLiteral("La DAP que vous allez imprimer est une édition en mode 'projet' destinée à votre seul "
                                               "usage et ne peut pas être transmise à la Chambre.\r\n\r\nL'édition destinée à la "
                                               "Chambre doit être demandée APRES signature et envoi dématérialisé.\r\n\r\n"
                                               "Voulez-vous continuer ?"),
                                platform::ui::vbYesNo | platform::ui::vbDefaultButton2 | platform::ui::vbExclamation,
                                QStringLiteral("Impression en mode 'projet'"))
               != platform::ui::vbYes)
        return;
    // A sent declaration leaves here, before the print dialog: no job is opened on this side.
    if (component.Status() == 2) {
        component.PrintLastSent();
        return;
    }
    PrintDialogAnswer answer;
    if (!ShowPrintDialog(caption, answer))
        return;
    OpenPrintJob(caption);
    {
        // The block ends the life of the progress object before the job is dispatched.
        QuitProgress progress(caption, true);
        progress.SetText(QStringLiteral("Préparation de l'impression..."));
        const int pages = component.printPageCount();
        for (int n = 1; n <= pages; ++n) {
            progress.SetText(QStringLiteral("Impression de la page") + QString::number(n) + QStringLiteral(" sur ")
                             + QString::number(pages));
            // A stop only leaves the loop: the job is still closed and dispatched with the pages
            // made so far.
            if (progress.StopRequested())
                break;
            const QString image = workFolder + QStringLiteral("DAP\\DAP-PAGE") + QString::number(n) + QStringLiteral(".JPG");
            component.PrintPageImage(n, image);
            // Checked before the page is begun, so a page without an image is left out instead of
            // printed blank.
            if (!ExistsFile(image))
                continue;
            NewPrintPage();
            PrintJobPictureFit(dapprintImageRect(image), image, false);
            EndPrintPage();
        }
        ClosePrintJob();
    }
    DispatchPrintJob(answer);
}

void ImprIncoherences(const QList<DapIncoherence>& items, const QString& caption)
{
    static const DapprintHead heads[] = {{10, 30, "N°", PrintJobAlign::Left},
                                         {33, 633, "ANOMALIE", PrintJobAlign::Left},
                                         {636, 736, "REGLE", PrintJobAlign::Centre}};
    PrintDialogAnswer answer;
    if (!ShowPrintDialog(caption, answer))
        return;
    OpenPrintJob(caption);
    {
        QuitProgress progress(caption, true);
        progress.SetText(QStringLiteral("Préparation de l'impression..."));
        int line = 0;
        int page = 0;
        for (const DapIncoherence& item : items) {
            progress.SetText(QStringLiteral("Impression en cours..."));
            if (progress.StopRequested())
                break;
            // The page is ended here but the next one is begun only below, when a row is known to
            // need it. This avoids a last page with heads and no rows.
            if (line > dapprintLastLine) {
                EndPrintPage();
                line = 0;
            }
            if (line == 0)
                line = dapprintNewPage(caption, QStringLiteral("Liste des incohérences"), page, heads);
            QString anomaly;
            QString rule;
            // Texts are wrapped 10 units narrower than their columns: 590 in a column of 600, 90
            // in one of 100. Line breaks inside the anomaly become blanks first, so the wrapping
            // alone decides the line count.
            const int anomalyLines = WrapPrintText(QString(item.sLib).replace(QLatin1String("\r\n"), QLatin1String(" ")), anomaly, 590, false);
            const int ruleLines = WrapPrintText(item.sRG, rule, 90, false);
            // The 1 keeps a row at least one line high even when both texts are empty.
            const int tallest = std::max({anomalyLines, ruleLines, 1});
            dapprintText(10, 30, line, item.sNo, PrintJobAlign::Left);
            dapprintText(33, 633, line, anomaly, PrintJobAlign::Left, tallest);
            dapprintText(636, 736, line, rule, PrintJobAlign::Centre, tallest);
            const qint32 rule6 = dapprintY(line + tallest) + 6;
            PrintJobLine(10, rule6, 735, rule6);
            line += std::max(tallest + 1, 2);
        }
        if (line > 0)
            EndPrintPage();
        ClosePrintJob();
    }
    DispatchPrintJob(answer);
}

void PrintPCN(const QList<RenumAccount>& accounts, int evtType, const QString& caption)
{
    static const DapprintHead heads[] = {{10, 60, "NUMERO", PrintJobAlign::Left},
                                         {63, 363, "INTITULE", PrintJobAlign::Left},
                                         {366, 416, "NV NUM.", PrintJobAlign::Left},
                                         {419, 719, "INTITULE", PrintJobAlign::Left}};
    const QString subtitle = evtType == 3 ? QStringLiteral("Etat provisoire des renumérotations de comptes 706")
                                          : QStringLiteral("Etat definitif des renumérotations de comptes 706");
    PrintDialogAnswer answer;
    if (!ShowPrintDialog(subtitle, answer))
        return;
    OpenPrintJob(caption);
    {
        QuitProgress progress(caption);
        progress.SetText(QStringLiteral("Préparation de l'impression..."));
        int page = 0;
        // Two passes over the same list, changed accounts first. Each pass restarts its line
        // counter at 0 and so opens its own page; a pass that matches no account prints nothing.
        for (const bool changed : {true, false}) {
            const QString passTitle =
                subtitle + (changed ? QStringLiteral(" - Numéros de compte modifiés") : QStringLiteral(" - Numéros de compte non modifiés"));
            int line = 0;
            for (const RenumAccount& account : accounts) {
                if ((account.newNumber != account.oldNumber) != changed)
                    continue;
                progress.SetText(QStringLiteral("Impression en cours..."));
                if (line > dapprintLastLine) {
                    EndPrintPage();
                    line = 0;
                }
                if (line == 0)
                    line = dapprintNewPage(caption, passTitle, page, heads);
                // A new number that begins with "?" is centred, and the account's note takes the
                // place of the label beside it.
                const bool unsure = account.newNumber.startsWith(u'?');
                dapprintText(10, 60, line, account.oldNumber, PrintJobAlign::Left);
                dapprintText(63, 363, line, account.label, PrintJobAlign::Left);
                dapprintArial(changed);
                dapprintText(366, 416, line, account.newNumber, unsure ? PrintJobAlign::Centre : PrintJobAlign::Left);
                dapprintArial(false);
                dapprintText(419, 719, line, unsure ? account.note : account.label, PrintJobAlign::Left);
                ++line;
                dapprintArial(false, true);
                dapprintText(213, 343, line, QStringLiteral("Solde :"), PrintJobAlign::Left);
                dapprintText(213, 343, line, FormatNum(account.balance, AmountFormat()), PrintJobAlign::Right);
                dapprintArial(false);
                PrintJobColor(dapprintLightGrey);
                PrintJobColorLine(10, dapprintY(line + 1) + 6, 735, dapprintY(line + 1) + 6);
                PrintJobColor(0);
                line += 2;
            }
            if (line > 0)
                EndPrintPage();
        }
        ClosePrintJob();
    }
    DispatchPrintJob(answer);
}

} // namespace kvb
