#include "entry/simplified/zuqvat.h"

#include "accounts/fiscalyear/fiscalyeardates.h"
#include "core/amounts/amounts.h"
#include "core/records/prefs/prefs.h"
#include "core/records/tariff/tariffvariables.h"
#include "core/settings/amountsettings.h"

namespace kvb {

namespace {

bool zuqIsFeeAccount(const QString& account)
{
    return account.startsWith(QLatin1String("7061")) || account.startsWith(QLatin1String("70864"))
        || account.startsWith(QLatin1String("706400")) || account.startsWith(QLatin1String("706430"));
}

} // namespace

qint32 GetNumCptTVA(const QString& account, const QString& date)
{
    const QString code = account.trimmed();
    const QChar first = code.isEmpty() ? QChar() : code[0];
    const Pref pref = first == u'6' ? Pref::CompteTvaDeductible
        : first == u'2'             ? Pref::CompteTvaSurImmo
                                    : Pref::CompteTvaCollectee;
    QString number = ReadPref(pref).trimmed();
    if (number.isEmpty())
        return 0;
    if (first != u'2') {
        const QString dayText = zuqIsFeeAccount(code) ? ReadPref(Pref::DateComptable).trimmed() : date.trimmed();
        const QDate day = QDate::fromString(dayText, QStringLiteral("dd/MM/yyyy"));
        if (day.isValid())
            number += day < GetDebutExercice() ? QStringLiteral("13") : day.toString(QStringLiteral("MM"));
    }
    return ZuqGeneralAccount(number.left(6));
}

bool ZuqVatOnDebitSide(const QString& debitCode)
{
    const QString code = debitCode.trimmed();
    return code.startsWith(u'6') || code.startsWith(u'2') || code.startsWith(u'7');
}

qint32 ZuqVatAccount(const QString& debitCode, const QString& creditCode, const QString& date)
{
    return GetNumCptTVA(ZuqVatOnDebitSide(debitCode) ? debitCode : creditCode, date);
}

ZuqRow ZuqVatRow(const ZuqRow& operation, const QString& debitCode, qint32 vatAccount, double rate, double vat)
{
    const bool onDebit = ZuqVatOnDebitSide(debitCode);
    ZuqRow row;
    row.noEcr = operation.noEcr;
    row.piece = operation.piece;
    row.debit = onDebit ? vatAccount : operation.debit;
    row.credit = onDebit ? operation.credit : vatAccount;
    row.mt = vat;
    const double shown = onDebit ? -operation.mt : operation.mt;
    row.label = QStringLiteral("TVA") + FormatNum(rate, AmountFormat()) + QLatin1Char('*') + FormatNum(shown, AmountFormat())
        + QStringLiteral(" / ") + operation.label;
    return row;
}

double ZuqVatOf(double amount, double rate, bool inclusive)
{
    return RoundMtFormat(inclusive ? amount * rate / (100 + rate) : amount * rate / 100, 0);
}

double ZuqVatRateAt(const QString& date)
{
    return RoundMtFormat(ParseMt(ResolveTariffVariable(QStringLiteral("TVA"), date)) * 100, 0);
}

} // namespace kvb
