#include "entry/simplified/zuqvoucher.h"

#include "core/amounts/amounts.h"
#include "core/records/year/maindb.h"
#include "core/records/prefs/prefs.h"
#include "core/settings/amountsettings.h"
#include "entry/grid/paymentdetailsdialog.h"
#include "platform/db/recordset/recordset.h"
#include "platform/vb/format/format.h"
#include "platform/vb/strings/strings.h"
#include "core/settings/knownfolders.h"
#include "platform/os/paths/paths.h"
#include "platform/uiservices/dialogservice.h"
#include "platform/vb/variant/conversions.h"
#include "print/cheques/chequebook.h"

#include <QFileInfo>

namespace kvb {

namespace {

bool zuqvoucherAsk(const QString& question, const QString& title)
{
    return platform::ui::MsgBox(question, platform::ui::vbYesNo | platform::ui::vbExclamation | platform::ui::vbDefaultButton2,
                                title)
        == platform::ui::vbYes;
}

// Accounts here are named by their first six characters, which no journal code (five at most)
// can hold: the chequebook is that of the journal the account carries, when it has one.
QString zuqvoucherChequebook(const QString& account)
{
    platform::db::Recordset rs = MainDb().OpenRecordset(
        QStringLiteral("SELECT JL FROM CPT WHERE (CLASSE='' OR CLASSE IS NULL) AND NCPT LIKE ? AND JL<>'' ORDER BY NCPT"), 0,
        {platform::LikeLiteral(account) + QLatin1Char('*')});
    const QString journal = rs.Eof() ? account : platform::Format(rs.Value(u"JL")).trimmed();
    rs.Close();
    return journal;
}

bool zuqvoucherLayoutExists(const QString& name)
{
    return QFileInfo::exists(platform::MapPath(GetDataFolder() + QStringLiteral("LCR\\") + name));
}

// A bare "R" or "L" prints at once: the printer of the account's chequebook and its layout file
// must be there.
bool zuqvoucherPrintable(const QString& account, const QString& layout, const QString& what, QString& message)
{
    if (GetChequePrinter(zuqvoucherChequebook(account)).trimmed().isEmpty()) {
        message = QStringLiteral("L'imprimante dédiée aux %1 n'est pas définie dans le compte %2 !").arg(what, account);
        return false;
    }
    if (!zuqvoucherLayoutExists(layout)) {
        message = QStringLiteral("Le fichier '%1' n'est pas présent dans le dossier 'LCR' !").arg(layout);
        return false;
    }
    return true;
}

// The payment details as the details dialog reads and writes them on an entry line.
PostingLine zuqvoucherLine(const ZuqPayment& payment, const ZuqOperation& operation, const QString& piece)
{
    PostingLine line;
    line.colPiece = piece;
    line.colLib = operation.label;
    line.numCpt = payment.account;
    line.colCpt = payment.account == operation.debit ? operation.debitCode : operation.creditCode;
    line.sAdr[0] = payment.payee;
    for (size_t i = 0; i < payment.address.size(); ++i)
        line.sAdr[i + 1] = payment.address[i];
    line.sMode = payment.mode;
    line.sChqNo[1] = payment.chequeNo;
    line.sChqDate[1] = payment.dateDrawn;
    line.sChqEtab[1] = payment.bankDrawn;
    line.sChqOrdre[1] = payment.payable;
    line.sRem12345 = payment.rem12345;
    line.sVentil = payment.ventil;
    line.sOrd1 = payment.ord1;
    line.sOrd2 = payment.ord2;
    return line;
}

void zuqvoucherStore(const PostingLine& line, ZuqPayment& payment)
{
    payment.payee = line.sAdr[0];
    for (size_t i = 0; i < payment.address.size(); ++i)
        payment.address[i] = line.sAdr[i + 1];
    payment.mode = line.sMode;
    payment.chequeNo = line.sChqNo[1];
    payment.dateDrawn = line.sChqDate[1];
    payment.bankDrawn = line.sChqEtab[1];
    payment.payable = line.sChqOrdre[1];
    payment.rem12345 = line.sRem12345;
    payment.ventil = line.sVentil;
    payment.ord1 = line.sOrd1;
    payment.ord2 = line.sOrd2;
}

// FSaisieGetInfoLCR: the details of the piece's receipt, cheque or transfer asked in the details
// dialog of the payments with the layout it prints with; false when given up. A program without
// that dialog keeps the account's details.
bool zuqvoucherGetInfoLcr(const QString& piece, const QString& layout, const ZuqOperation& operation, ZuqPayment& payment,
                          QString& message)
{
    if (!piece.startsWith(QLatin1Char('V')) && !zuqvoucherLayoutExists(layout)) {
        message = QStringLiteral("Le fichier '%1' n'existe pas !").arg(layout);
        return false;
    }
    const PaymentDetailsDialog& dialog = InstalledPaymentDetailsDialog();
    if (!dialog)
        return true;
    PostingLine line = zuqvoucherLine(payment, operation, piece);
    QString amountText = FormatNum(operation.amount, AmountFormat());
    const PaymentDetailsPlace place{0, ReadPref(Pref::DateComptable).trimmed(), true, {}, {}};
    if (dialog(line, layout, amountText, place) != 1)
        return false;
    zuqvoucherStore(line, payment);
    return true;
}

// Only the other side is a bank or cash account: the operation cancels an earlier one, whose
// numbered piece it must carry.
bool zuqvoucherCancelling(const QString& piece, const QString& question, QString& message)
{
    if (!zuqvoucherAsk(question + QStringLiteral("\nS'agit-il bien d'une écriture d'annulation ?"), QStringLiteral("Attention")))
        return false;
    if (piece.size() == 1) {
        message = QStringLiteral("Elle doit correspondre au numéro de pièce de l'écriture à annuler.\n"
                                 "En cas d'annulation, la pièce ne peut être %1 seul.")
                      .arg(piece == QLatin1String("R") ? QStringLiteral("'R'") : QStringLiteral("'L' ou 'V'"));
        return false;
    }
    return true;
}

// One of the accounts must be a bank or cash account; when it is only the account a cheque is
// drawn on the debit of, or a receipt credited to, the operation cancels an earlier one.
bool zuqvoucherSides(const QString& piece, const ZuqOperation& operation, bool receipt, QString& message)
{
    const bool debitFinancial = operation.debitCode.startsWith(QLatin1Char('5'));
    const bool creditFinancial = operation.creditCode.startsWith(QLatin1Char('5'));
    if (!debitFinancial && !creditFinancial) {
        message = receipt ? QStringLiteral("La pièce ne peut commencer par 'R' que s'il s'agit d'un reçu !")
                          : QStringLiteral("La pièce ne peut commencer par 'L' ou 'V' que s'il s'agit d'un chèque !");
        return false;
    }
    if (receipt ? !creditFinancial || debitFinancial : !debitFinancial || creditFinancial)
        return true;
    const QString question = receipt
        ? QStringLiteral("Vous passez un reçu au crédit du compte ") + operation.creditCode
        : QStringLiteral("Vous passez un chèque au débit du compte ") + operation.debitCode;
    return zuqvoucherCancelling(piece, question + QLatin1Char('.'), message);
}

bool zuqvoucherChequeOrTransfer(QString& piece, const ZuqOperation& operation, ZuqPayment& payment, QString& message)
{
    if (payment.account != operation.debit || payment.payee.isEmpty())
        payment = ZuqPaymentOf(operation.debit);
    if (!zuqvoucherSides(piece, operation, false, message))
        return false;
    const QString chequebook = operation.creditCode.left(6);
    if (piece == QLatin1String("L*"))
        piece = QStringLiteral("L") + GetNextChequeNo(zuqvoucherChequebook(chequebook));
    if (piece == QLatin1String("L")) {
        const QString layout = QStringLiteral("L") + chequebook + QStringLiteral(".TXT");
        return zuqvoucherPrintable(chequebook, layout, QStringLiteral("chèques"), message)
            && zuqvoucherGetInfoLcr(piece, layout, operation, payment, message);
    }
    if (piece == QLatin1String("V"))
        return zuqvoucherGetInfoLcr(piece, QStringLiteral("VIREMENT"), operation, payment, message);
    return true;
}

bool zuqvoucherReceipt(QString& piece, const ZuqOperation& operation, ZuqPayment& payment, QString& message)
{
    if (payment.payee.isEmpty())
        payment = ZuqPaymentOf(operation.credit);
    if (!zuqvoucherSides(piece, operation, true, message))
        return false;
    const QString portfolio = ReadPref(Pref::JlChequesEnPortefeuille).trimmed();
    if (piece == QLatin1String("R*"))
        piece = QStringLiteral("R") + GetNextChequeNo(zuqvoucherChequebook(portfolio));
    const QString layout = QStringLiteral("RC.TXT");
    if (piece == QLatin1String("R"))
        return zuqvoucherPrintable(portfolio, layout, QStringLiteral("reçus"), message)
            && zuqvoucherGetInfoLcr(piece, layout, operation, payment, message);
    // A receipt into the cheques portfolio names its cheque.
    if (ReadPref(Pref::UtiliseDepotCheque).trimmed() == QLatin1String("1") && operation.debitCode.left(6) == portfolio)
        return zuqvoucherGetInfoLcr(piece, layout, operation, payment, message);
    return true;
}

} // namespace

QString ZuqNumberedPiece(const QString& piece)
{
    if (piece.size() < 2 || !QStringLiteral("RLV").contains(piece[0]))
        return piece;
    return QString(piece[0]) + QString::number(1000000 + qint64(platform::Val(piece.mid(1)))).right(6);
}

bool ValidZuqPiece(QString& piece, const ZuqOperation& operation, ZuqPayment& payment, QString& message)
{
    message.clear();
    piece = piece.trimmed().toUpper();
    const QChar kind = piece.isEmpty() ? QChar() : piece[0];
    const bool receiptOrCheque = kind == QLatin1Char('R') || kind == QLatin1Char('L');
    if (receiptOrCheque && piece.size() > 1 && piece.mid(1) != QLatin1String("*") && !(platform::Val(piece.mid(1)) > 0)) {
        message = QStringLiteral("Le 'R' ou le 'L' en début de pièce doit obligatoirement être suivi d'un numéro en 6 "
                                 "chiffres maximum.");
        return false;
    }
    if (!receiptOrCheque && kind != QLatin1Char('V')) {
        if (!operation.debitCode.startsWith(QLatin1String("54")) && !operation.creditCode.startsWith(QLatin1String("54")))
            return true;
        return zuqvoucherAsk(QStringLiteral("Si la pièce ne commence ni par 'R', ni par 'L', ni par 'V', l'écriture ne sera "
                                          "pas reprise dans le rapprochement bancaire.\nVoulez-vous continuer ?"),
                           QStringLiteral("Attention !"));
    }
    const bool valid = kind == QLatin1Char('R') ? zuqvoucherReceipt(piece, operation, payment, message)
                                                : zuqvoucherChequeOrTransfer(piece, operation, payment, message);
    if (valid)
        piece = ZuqNumberedPiece(piece);
    return valid;
}

} // namespace kvb
