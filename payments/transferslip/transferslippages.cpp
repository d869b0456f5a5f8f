#include "payments/transferslip/transferslippages.h"

#include "core/amounts/amounts.h"
#include "core/amounts/amountwords.h"
#include "core/settings/amountsettings.h"
#include "core/settings/globalsettings.h"
#include "print/job/printjob.h"
#include "print/job/format/printjobwrap.h"
#include "print/job/format/printjobwriters.h"
#include "print/layout/letterhead.h"

namespace kvb {

namespace {

constexpr int transferslipEntriesPerPage = 12;

qint32 transferslipTop(int row)
{
    return 50 + 14 * row;
}

PrintJobRect transferslipRow(int row, qint32 left, qint32 right, int rows = 1)
{
    return {left, transferslipTop(row), right, transferslipTop(row + rows)};
}

void transferslipFont(bool bold, bool underline = false)
{
    PrintJobFont(QStringLiteral("Arial"), 8, bold, underline, false);
}

class TransferSlipWriter {
public:
    TransferSlipWriter(const TransferJournal& journal, const TransferSlipSettings& settings)
        : journal_(journal), settings_(settings)
    {
    }

    void add(const PendingTransfer& transfer, size_t index)
    {
        if (pageOpen_ && index - pageStart_ >= transferslipEntriesPerPage)
            pageFooter();
        if (!pageOpen_) {
            pageHeader(transfer.ibanLayout());
            pageStart_ = index;
        }
        detail(transfer);
        pageTotal_ += transfer.amount;
        printed_.total += transfer.amount;
        ++printed_.transfers;
    }

    TransferSlipPrinted finish()
    {
        if (pageOpen_)
            finalFooter();
        return printed_;
    }

private:
    bool etebac() const { return !journal_.etebacPath.isEmpty(); }

    void pageHeader(bool iban)
    {
        NewPrintPage();
        PrintJobLetterhead();
        transferslipFont(true);
        PrintJobText(transferslipRow(5, 210, 560), QStringLiteral("BORDEREAU DES ORDRES DE VIREMENT"), PrintJobAlign::Centre);
        transferslipFont(false);
        PrintJobText(transferslipRow(6, 210, 560), journal_.label, PrintJobAlign::Centre);
        PrintJobFrame({210, 115, 560, 153});
        PrintJobFrame({208, 113, 562, 155});
        transferslipFont(true, true);
        PrintJobText(transferslipRow(9, 10, 65), QStringLiteral("PIECE"), PrintJobAlign::Left);
        PrintJobText(transferslipRow(9, 68, 268), QStringLiteral("BENEFICIAIRE / BANQUE / AGENCE"), PrintJobAlign::Left);
        PrintJobText(transferslipRow(9, 271, 461), QStringLiteral("COMMUNICATION"), PrintJobAlign::Left);
        if (iban) {
            PrintJobText(transferslipRow(9, 464, 504), QStringLiteral("IBAN"), PrintJobAlign::Left);
            PrintJobText(transferslipRow(9, 507, 657), QStringLiteral("Code BIC"), PrintJobAlign::Left);
            PrintJobText(transferslipRow(9, 660, 725), QStringLiteral("Montant"), PrintJobAlign::Right);
        } else {
            PrintJobText(transferslipRow(9, 464, 509), QStringLiteral("Cde Bq."), PrintJobAlign::Left);
            PrintJobText(transferslipRow(9, 512, 557), QStringLiteral("Cde G."), PrintJobAlign::Left);
            PrintJobText(transferslipRow(9, 570, 640), QStringLiteral("N° COMPTE"), PrintJobAlign::Left);
            PrintJobText(transferslipRow(9, 643, 673), QStringLiteral("CLE"), PrintJobAlign::Left);
            PrintJobText(transferslipRow(9, 676, 741), QStringLiteral("Montant"), PrintJobAlign::Right);
        }
        transferslipFont(false);
        row_ = 11;
        pageOpen_ = true;
    }

    void detail(const PendingTransfer& transfer)
    {
        const int r = row_;
        PrintJobText(transferslipRow(r, 10, 65), transfer.pieceLabel(), PrintJobAlign::Left);
        PrintJobText(transferslipRow(r, 68, 268), transfer.beneficiary, PrintJobAlign::Left);
        PrintJobText(transferslipRow(r + 1, 68, 268), transfer.bankName, PrintJobAlign::Left);
        PrintJobText(transferslipRow(r + 2, 68, 268), transfer.branchName, PrintJobAlign::Left);
        PrintJobText(transferslipRow(r, 271, 461, 3), transfer.communication + QLatin1Char('\r'), PrintJobAlign::WordWrap);
        const QString amount = FormatNum(transfer.amount, AmountFormat());
        if (transfer.ibanLayout()) {
            PrintJobText(transferslipRow(r, 464, 654, 2), transfer.iban + QStringLiteral("\r\n") + transfer.bic,
                         PrintJobAlign::WordWrap);
            PrintJobText(transferslipRow(r, 657, 722), amount, PrintJobAlign::Right);
        } else {
            PrintJobText(transferslipRow(r, 464, 509), transfer.bankCode, PrintJobAlign::Left);
            PrintJobText(transferslipRow(r, 512, 557), transfer.branch, PrintJobAlign::Left);
            PrintJobText(transferslipRow(r, 570, 640), transfer.account, PrintJobAlign::Left);
            PrintJobText(transferslipRow(r, 643, 673), transfer.key, PrintJobAlign::Left);
            PrintJobText(transferslipRow(r, 676, 741), amount, PrintJobAlign::Right);
        }
        row_ += 4;
    }

    // The total, its words, the debited account and the date from row n + 2; answers the row
    // after the date.
    int totals(int n, const QString& bankDetails)
    {
        PrintJobText(transferslipRow(n + 2, 10, 725),
                     QStringLiteral("ARRETE LE PRESENT BORDEREAU A LA SOMME DE :           ")
                         + FormatNum(pageTotal_, AmountFormat()) + QLatin1Char(' ') + Settings().BookCurrency,
                     PrintJobAlign::Left);
        transferslipFont(false);
        QString wrapped;
        const int k = WrapPrintText(QStringLiteral("**** ") + MtInWords(pageTotal_, Settings().BookCurrency).toUpper()
                                        + QStringLiteral(" ****"),
                                    wrapped, 675, false);
        PrintJobText(transferslipRow(n + 3, 10, 735, qMax(k, 1)), wrapped, PrintJobAlign::WordWrap);
        transferslipFont(true);
        pageTotal_ = 0;
        PrintJobText(transferslipRow(n + 4 + k, 10, 725), QStringLiteral("PAR LE DEBIT DU COMPTE NUMERO : ") + bankDetails,
                     PrintJobAlign::Left);
        PrintJobText(transferslipRow(n + 5 + k, 10, 725), QStringLiteral("FAIT LE  : ") + settings_.date, PrintJobAlign::Left);
        return n + 6 + k;
    }

    void reference(int row)
    {
        if (settings_.withReference)
            PrintJobText(transferslipRow(row, 10, 725),
                         QStringLiteral("REFERENCE REMISE  : ")
                             + QString::number(settings_.reference).rightJustified(6, QLatin1Char('0')),
                         PrintJobAlign::Left);
    }

    void pageFooter()
    {
        const int n = row_;
        PrintJobLine(10, transferslipTop(n + 1), 725, transferslipTop(n + 1));
        transferslipFont(true);
        reference(etebac() ? n + 2 : totals(n, journal_.bankDetails));
        transferslipFont(false);
        EndPrintPage();
        pageOpen_ = false;
    }

    void finalFooter()
    {
        const int n = row_;
        PrintJobLine(10, transferslipTop(n + 1), 735, transferslipTop(n + 1));
        transferslipFont(true);
        const int after = totals(n, journal_.bankDetailsIban);
        reference(after);
        if (etebac()) {
            PrintJobFont(QStringLiteral("Courier New"), 8, false, false, false);
            PrintJobText(transferslipRow(after + 1, 10, 735),
                         QStringLiteral("TRANSMISSION ETEBAC  : <") + journal_.etebacPath + QStringLiteral("> - ")
                             + QString::number(printed_.transfers) + QStringLiteral(" virement(s)"),
                         PrintJobAlign::Left);
        }
        transferslipFont(false);
        EndPrintPage();
        pageOpen_ = false;
    }

    const TransferJournal& journal_;
    const TransferSlipSettings& settings_;
    TransferSlipPrinted printed_;
    bool pageOpen_ = false;
    size_t pageStart_ = 0;
    int row_ = 11;
    double pageTotal_ = 0;
};

} // namespace

TransferSlipPrinted WriteTransferSlipPages(const TransferJournal& journal, const std::vector<PendingTransfer>& transfers,
                                           const TransferSlipSettings& settings)
{
    TransferSlipWriter writer(journal, settings);
    for (size_t i = 0; i < transfers.size(); ++i)
        if (transfers[i].printed())
            writer.add(transfers[i], i);
    return writer.finish();
}

} // namespace kvb
