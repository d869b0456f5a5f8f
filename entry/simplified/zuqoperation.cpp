#include "entry/simplified/zuqoperation.h"

#include "core/amounts/amounts.h"
#include "entry/centralisation/centraliser.h"
#include "entry/simplified/zuqfees.h"
#include "entry/simplified/zuqrows.h"
#include "entry/simplified/zuqvat.h"
#include "platform/vb/conversions.h"

#include <cmath>

namespace kvb {

namespace {

bool zuqStartsWithLetterAndNumber(const QString& piece)
{
    const QString rest = piece.mid(1);
    return rest.isEmpty() || rest == QLatin1String("*") || platform::Val(rest) > 0;
}

} // namespace

ZuqPieceCheck ValidZuqPiece(QString& piece, const QString& debitCode, const QString& creditCode, QString& message)
{
    piece = piece.trimmed().toUpper();
    const QChar kind = piece.isEmpty() ? QChar() : piece[0];
    const bool receiptOrCheque = kind == QLatin1Char('R') || kind == QLatin1Char('L');
    if (receiptOrCheque && !zuqStartsWithLetterAndNumber(piece)) {
        message = QStringLiteral("Le 'R' ou le 'L' en début de pièce doit obligatoirement être suivi d'un numéro en 6 "
                                 "chiffres maximum.");
        return ZuqPieceCheck::Refused;
    }
    if (!receiptOrCheque && kind != QLatin1Char('V')) {
        const bool bank = debitCode.startsWith(QLatin1String("54")) || creditCode.startsWith(QLatin1String("54"));
        return bank ? ZuqPieceCheck::AskBank : ZuqPieceCheck::Accepted;
    }
    const bool debitFinancial = debitCode.startsWith(QLatin1Char('5'));
    const bool creditFinancial = creditCode.startsWith(QLatin1Char('5'));
    if (kind == QLatin1Char('R') && !debitFinancial && !creditFinancial) {
        message = QStringLiteral("La pièce ne peut commencer par 'R' que s'il s'agit d'un reçu !");
        return ZuqPieceCheck::Refused;
    }
    if (kind != QLatin1Char('R') && !debitFinancial && !creditFinancial) {
        message = QStringLiteral("La pièce ne peut commencer par 'L' ou 'V' que s'il s'agit d'un chèque !");
        return ZuqPieceCheck::Refused;
    }
    // A bare letter, or a next-number star, prints a receipt, a cheque or a transfer.
    if (piece.size() == 1 || piece.endsWith(QLatin1Char('*')))
        return ZuqPieceCheck::NotYet;
    piece = QString(kind) + QString::number(1000000 + qint64(platform::Val(piece.mid(1)))).right(6);
    return ZuqPieceCheck::Accepted;
}

QString ZuqBankQuestion()
{
    return QStringLiteral("Si la pièce ne commence ni par 'R', ni par 'L', ni par 'V', l'écriture ne sera pas reprise dans "
                          "le rapprochement bancaire.\nVoulez-vous continuer ?");
}

bool ValidZuqAmount(const QString& text, double& amount)
{
    const QString typed = text.trimmed();
    amount = ParseMt(typed);
    if (amount == 0 && typed != QLatin1String("0") && typed != QLatin1String("0,00"))
        return false;
    return std::abs(amount) <= MaxMtAllowed(1);
}

namespace {

// The operation's row, then its VAT row (when a VAT account is found: a row on no account would be
// lost), then the collection fees charged on its client account.
void writeZuqOperation(const ZuqOperation& operation, qint32 entryNumber, const QDate& date)
{
    const double vat = operation.vat ? operation.vatAmount : 0;
    ZuqRow row;
    row.noEcr = entryNumber;
    row.debit = operation.debit;
    row.credit = operation.credit;
    row.piece = operation.piece;
    row.label = operation.label;
    row.mt = RoundMtFormat(operation.inclusive ? operation.amount - vat : operation.amount, 0);
    WriteZuqRow(row, date);
    if (operation.vat) {
        if (const auto vatRow = ZuqVatRow(row, operation.debitCode, operation.creditCode, operation.vatRate, vat,
                                          operation.vatDate))
            WriteZuqRow(*vatRow, date);
    }
    if (operation.fees) {
        const bool clientCredited = operation.creditCode.contains(QLatin1Char('-'));
        const qint32 client = clientCredited ? operation.credit : operation.debit;
        GenereHonoGestion(client, clientCredited ? row.mt : -row.mt, operation.feeRate, operation.feeVatRate, date);
    }
}

} // namespace

bool PostZuqOperations(const std::vector<ZuqOperation>& operations, qint32& entryNumber, QString& message)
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
                writeZuqOperation(operation, entryNumber, date);
        },
        message);
    if (posted)
        Centraliser();
    return posted;
}

} // namespace kvb
