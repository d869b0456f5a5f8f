#include "payments/deposit/depositslip.h"

#include "core/amounts/amounts.h"
#include "core/records/year/maindb.h"
#include "core/settings/amountsettings.h"
#include "core/settings/globalsettings.h"
#include "core/settings/officearea.h"
#include "print/job/printjob.h"
#include "print/job/format/printjobwriters.h"
#include "print/layout/addressblock.h"
#include "print/layout/letterhead.h"

namespace kvb {

namespace {

constexpr int depositslipLinesPerPage = 40;
constexpr int depositslipLastPageRows = 30;

qint32 depositslipTop(int row)
{
    return 96 + 14 * row;
}

PrintJobRect depositslipRow(int row, qint32 left, qint32 right)
{
    return {left, depositslipTop(row), right, depositslipTop(row + 1)};
}

void depositslipFont(bool bold, bool underline = false, bool italic = false)
{
    PrintJobFont(QStringLiteral("Arial"), 8, bold, underline, italic);
}

void depositslipTopBlock(const DepositJournal& journal)
{
    depositslipFont(true);
    PrintJobLetterhead();
    platform::db::Recordset account =
        MainDb().OpenRecordset(QStringLiteral("SELECT * FROM CPT WHERE NUM=?"), 0, {journal.num});
    if (!account.Eof())
        PrintJobAddressBlock(account);
    account.Close();
    PrintJobLightBox({350, 28, 700, 68});
    depositslipFont(true, false, true);
    PrintJobText({350, 33, 700, 47}, QStringLiteral("BORDEREAU DE REMISE DE CHEQUES A L'ENCAISSEMENT"), PrintJobAlign::Centre);
    depositslipFont(true);
    PrintJobText({350, 47, 700, 61}, journal.label, PrintJobAlign::Centre);
    depositslipFont(false);
    PrintJobFrame({350, 28, 700, 66});
    PrintJobFrame({348, 26, 702, 68});
    PrintJobText(depositslipRow(5, 50, 400), QStringLiteral("Cachet du poste : "), PrintJobAlign::Left);
    PrintJobText(depositslipRow(8, 50, 400), QStringLiteral("Date de réception : ") + QString(40, QLatin1Char('.')),
                 PrintJobAlign::Left);
    PrintJobFont(QStringLiteral("Courier new"), 8, true, false, false);
    PrintJobText({350, 70, 700, 84}, QStringLiteral("Numéro du compte : ") + journal.bankDetails, PrintJobAlign::Centre);
    depositslipFont(false);
}

// The headings from row b + 3; answers the first cheque row.
int depositslipHeadings(int b)
{
    depositslipFont(true, true);
    PrintJobText(depositslipRow(b + 3, 50, 300), QStringLiteral("NOM DU TIREUR"), PrintJobAlign::Left);
    PrintJobText(depositslipRow(b + 3, 303, 363), QStringLiteral("N°CHEQUE"), PrintJobAlign::Left);
    PrintJobText(depositslipRow(b + 3, 366, 466), QStringLiteral("BANQUE"), PrintJobAlign::Left);
    PrintJobText(depositslipRow(b + 3, 469, 619), QStringLiteral("PAYABLE A"), PrintJobAlign::Left);
    PrintJobText(depositslipRow(b + 3, 622, 707), QStringLiteral("MONTANT"), PrintJobAlign::Centre);
    depositslipFont(false);
    return b + 5;
}

// The table, its heading box and its totals box, t the top of the page's first line, b the row
// after its last.
void depositslipFrames(qint32 t, int b)
{
    const qint32 u = depositslipTop(b);
    PrintJobFrame({45, t - 5, 712, u + 5});
    PrintJobFrame({45, t - 35, 712, t - 5});
    PrintJobFrame({45, u + 5, 712, u + 35});
}

} // namespace

DepositSlipPrinted WriteDepositSlipPages(const DepositJournal& journal, const std::vector<WaitingCheque>& cheques,
                                         const DepositSlipSettings& settings)
{
    DepositSlipPrinted printed;
    NewPrintPage();
    depositslipTopBlock(journal);
    int b = depositslipHeadings(10);
    qint32 top = depositslipTop(b);
    int onPage = 0;
    for (const WaitingCheque& cheque : cheques) {
        if (onPage == depositslipLinesPerPage) {
            depositslipFrames(top, b);
            EndPrintPage();
            NewPrintPage();
            b = depositslipHeadings(0);
            top = depositslipTop(b);
            onPage = 0;
        }
        ++printed.cheques;
        PrintJobText(depositslipRow(b, 10, 40), QString::number(printed.cheques) + QLatin1Char('.'), PrintJobAlign::Right);
        PrintJobText(depositslipRow(b, 50, 300), cheque.drawer, PrintJobAlign::Left);
        PrintJobText(depositslipRow(b, 303, 363), cheque.number, PrintJobAlign::Left);
        PrintJobText(depositslipRow(b, 366, 466), cheque.bank, PrintJobAlign::Left);
        PrintJobText(depositslipRow(b, 469, 619), cheque.payableAt, PrintJobAlign::Left);
        const QString amount = FormatNum(cheque.amount, AmountFormat());
        PrintJobText(depositslipRow(b, 622, 707), amount, PrintJobAlign::Right);
        printed.total += ParseMt(amount);
        ++b;
        ++onPage;
    }
    b = qMax(b, (top - 96) / 14 + depositslipLastPageRows);
    depositslipFrames(top, b);
    PrintJobText(depositslipRow(b + 2, 622, 707), FormatNum(printed.total, AmountFormat()), PrintJobAlign::Right);
    depositslipFont(true);
    PrintJobText(depositslipRow(b + 2, 442, 622), QStringLiteral("TOTAL BORDEREAU EN ") + settings.currency,
                 PrintJobAlign::Left);
    depositslipFont(false);
    PrintJobText(depositslipRow(b + 2, 50, 200),
                 QStringLiteral("Nombre de chèque(s) :") + QLatin1Char(' ') + QString::number(printed.cheques),
                 PrintJobAlign::Left);
    QString note;
    if (IsSwitchedToEuro() && settings.otherCurrency)
        note = QStringLiteral("           (Remise comptabilisée pour ")
               + FormatNum(printed.total * Settings().CounterValueRate, AmountFormat()) + QLatin1Char(' ')
               + Settings().BookCurrency + QLatin1Char(')');
    PrintJobText(depositslipRow(b + 4, 50, 650),
                 QStringLiteral("Référence remise : ") + settings.reference + QStringLiteral(" - Fait le ") + settings.date + note,
                 PrintJobAlign::Left);
    EndPrintPage();
    return printed;
}

} // namespace kvb
