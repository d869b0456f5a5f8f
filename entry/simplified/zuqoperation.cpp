#include "entry/simplified/zuqoperation.h"

#include "accounts/labels/labelheads.h"
#include "core/amounts/amounts.h"
#include "core/amounts/othercurrency.h"
#include "core/settings/amountsettings.h"
#include "core/settings/globalsettings.h"
#include "entry/centralisation/centraliser.h"
#include "entry/simplified/zuqfees.h"
#include "entry/simplified/zuqrows.h"
#include "entry/simplified/zuqvat.h"
#include "platform/vb/variant/conversions.h"

#include <cmath>

namespace kvb {

ZuqAmount ReadZuqAmount(const QString& text)
{
    QString typed = text.trimmed();
    ZuqAmount amount;
    amount.otherCurrency = TakeOtherCurrencyLetter(typed);
    amount.typed = ParseMt(typed.trimmed());
    amount.amount = amount.otherCurrency ? OtherCurrencyToBooks(amount.typed) : amount.typed;
    return amount;
}

bool ValidZuqAmount(const QString& text, ZuqAmount& amount)
{
    const QString typed = text.trimmed();
    amount = ReadZuqAmount(typed);
    if (amount.amount == 0 && typed != QLatin1String("0") && typed != QLatin1String("0,00"))
        return false;
    return std::abs(amount.amount) <= MaxMtAllowed(1);
}

QString ZuqLabelWithHead(const QString& label, const ZuqAmount& amount)
{
    const QString bare = label.mid(GetPrefixeMtLib(label).size());
    if (!amount.otherCurrency)
        return bare;
    return Settings().OtherCurrencyLetter + FormatNum(amount.typed, AmountFormat()) + QLatin1Char('/') + bare;
}

namespace {

// The operation's row with its cheque received, then its VAT row, then the collection fees
// charged on its client account. Without a VAT account at the date the VAT is 0: the whole amount
// is the operation's, and no row is written on no account.
void writeZuqOperation(const ZuqOperation& operation, const ZuqOperation& first, const ZuqPayment& payment,
                       qint32 entryNumber, const QDate& date)
{
    const qint32 vatAccount =
        operation.vat ? ZuqVatAccount(operation.debitCode, operation.creditCode, operation.vatDate) : 0;
    const double vat = vatAccount != 0 ? operation.vatAmount : 0;
    ZuqRow row;
    row.noEcr = entryNumber;
    row.debit = operation.debit;
    row.credit = operation.credit;
    row.piece = operation.piece;
    row.label = operation.label;
    row.mt = RoundMtFormat(operation.inclusive ? operation.amount - vat : operation.amount, 0);
    const qint32 written = WriteZuqRow(row, date);
    if (ZuqChequeDue(first.piece, first.debitCode))
        WriteZuqCheque(payment, written, operation.label, row.mt);
    if (vatAccount != 0)
        WriteZuqRow(ZuqVatRow(row, operation.debitCode, vatAccount, operation.vatRate, vat), date);
    if (operation.fees) {
        const bool clientCredited = operation.creditCode.contains(QLatin1Char('-'));
        const qint32 client = clientCredited ? operation.credit : operation.debit;
        GenereHonoGestion(client, clientCredited ? row.mt : -row.mt, operation.feeRate, operation.feeVatRate, date);
    }
}

} // namespace

bool PostZuqOperations(const std::vector<ZuqOperation>& operations, const ZuqPayment& payment, qint32& entryNumber,
                       QString& message)
{
    for (const ZuqOperation& operation : operations) {
        if (operation.debit <= 0 || operation.credit <= 0) {
            message = QStringLiteral("Le compte débité et le compte crédité sont obligatoires !");
            return false;
        }
    }
    const QDate date = ZuqAccountingDate();
    const bool posted = RunZuqPosting(
        [&] {
            entryNumber = ZuqNextEntryNumber();
            for (const ZuqOperation& operation : operations)
                writeZuqOperation(operation, operations.front(), payment, entryNumber, date);
            if (!operations.empty() && ZuqReceiptDue(operations.front().piece)) {
                const ZuqOperation& first = operations.front();
                WriteZuqReceipt(payment, entryNumber, first.debit, first.credit, first.piece);
            }
        },
        message);
    if (posted)
        Centraliser();
    return posted;
}

} // namespace kvb
