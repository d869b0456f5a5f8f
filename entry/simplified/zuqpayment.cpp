#include "entry/simplified/zuqpayment.h"

#include "accounts/labels/labelheads.h"
#include "core/amounts/amounts.h"
#include "core/records/year/maindb.h"
#include "core/records/prefs/prefs.h"
#include "platform/db/recordset/recordset.h"
#include "platform/vb/format/format.h"

namespace kvb {

ZuqPayment ZuqPaymentOf(qint32 account)
{
    ZuqPayment payment;
    payment.account = account;
    if (account <= 0)
        return payment;
    platform::db::Recordset rs = MainDb().OpenRecordset(
        QStringLiteral("SELECT JFC_NOM, JFC_ADRESSE, JFC_COMPADR1, JFC_COMPADR2, JFC_CODPOST, JFC_VILLE FROM CPT "
                       "WHERE NUM=?"),
        0, {account});
    if (!rs.Eof()) {
        const auto text = [&rs](const char16_t* field) { return platform::Format(rs.Value(field)).trimmed(); };
        payment.payee = text(u"JFC_NOM");
        payment.address = {text(u"JFC_ADRESSE"), text(u"JFC_COMPADR1"), text(u"JFC_COMPADR2"),
                           (text(u"JFC_CODPOST") + QLatin1Char(' ') + text(u"JFC_VILLE")).trimmed()};
    }
    rs.Close();
    return payment;
}

bool ZuqReceiptDue(const QString& piece)
{
    return piece == QLatin1String("R") || piece == QLatin1String("L");
}

void WriteZuqReceipt(const ZuqPayment& payment, qint32 noEcr, qint32 debit, qint32 credit, const QString& piece)
{
    MainDb().Execute(
        QStringLiteral("INSERT INTO LCR (AVANCE, NOECR, NUMJRL, LCR, MODE, NOCHEQUE, DATETIRE, ETABTIRE, REM12345, VENTIL, "
                       "ADR1, ADR2, ADR3, ADR4, ADR5, ADR6, ORD1, ORD2) "
                       "VALUES (0, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, '', ?, ?)"),
        {noEcr, piece == QLatin1String("L") ? credit : debit, piece, payment.mode.left(20), payment.chequeNo.left(20),
         payment.dateDrawn.left(20), payment.bankDrawn.left(20), payment.rem12345, payment.ventil, payment.payee.left(60),
         payment.address[0].left(40), payment.address[1].left(40), payment.address[2].left(40),
         payment.address[3].left(40), payment.ord1.left(60), payment.ord2.left(60)});
}

bool ZuqChequeDue(const QString& piece, const QString& debitCode)
{
    return ReadPref(Pref::UtiliseDepotCheque).trimmed() == QLatin1String("1") && piece.startsWith(QLatin1Char('R'))
        && debitCode.left(6) == ReadPref(Pref::JlChequesEnPortefeuille).trimmed();
}

void WriteZuqCheque(const ZuqPayment& payment, qint32 ecrNum, const QString& label, double amount)
{
    const QString head = GetPrefixeMtLib(label);
    const bool otherCurrency = !head.isEmpty();
    const double mt = otherCurrency ? ParseMt(head.mid(1).chopped(1)) : amount;
    MainDb().Execute(QStringLiteral("INSERT INTO CHEQUE (AVANCE, NUMECR, TIREUR, TIRE, NOCHEQUE, DTCHEQUE, PAYABLE, EURO, "
                                    "MT, MTF) VALUES (0, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                     {ecrNum, payment.payee.left(50), payment.bankDrawn.left(50), payment.chequeNo.left(10),
                      payment.dateDrawn.left(10), payment.payable.left(10), otherCurrency ? 1 : 0, mt, amount});
}

} // namespace kvb
