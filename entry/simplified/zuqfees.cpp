#include "entry/simplified/zuqfees.h"

#include "core/amounts/amounts.h"
#include "core/records/prefs/prefs.h"
#include "core/records/tariff/tariffvariables.h"
#include "core/settings/amountsettings.h"
#include "entry/simplified/zuqprefs.h"
#include "entry/simplified/zuqrows.h"

#include <cmath>

namespace kvb {

double ZuqCrpcenRate()
{
    return ParseMt(ResolveTariffVariable(QStringLiteral("CRP"), ReadPref(Pref::DateComptable).trimmed()));
}

void GenereHonoGestion(qint32 client, double base, double feeRate, double vatRate, const QDate& date)
{
    const qint32 feeAccount = ZuqGeneralAccount(QStringLiteral("706430"));
    const qint32 vatAccount = ZuqGeneralAccount(QStringLiteral("445700"));
    const qint32 crpcenPayable = ZuqGeneralAccount(ReadPref(zuqpref::CompteCrpcenClasse4));
    const qint32 crpcenExpense = ZuqGeneralAccount(ReadPref(zuqpref::CompteCrpcenClasse6));
    const double fee = RoundMtFormat(feeRate * base / 100, 0);
    if (feeAccount == 0 || vatAccount == 0 || std::fabs(fee) < 0.01)
        return;
    const qint32 number = ZuqNextEntryNumber();
    WriteZuqRow(ZuqSignedRow(number, fee, client, feeAccount,
                             QStringLiteral("HONORAIRES DE GESTION : ") + FormatNum(feeRate, AmountFormat())
                                 + QStringLiteral(" % SUR ") + FormatNum(base, AmountFormat())),
                date);
    const double vat = RoundMtFormat(fee * vatRate / 100, 0);
    if (std::fabs(vat) > 0)
        WriteZuqRow(ZuqSignedRow(number, vat, client, vatAccount,
                                 QStringLiteral("TVA") + FormatNum(vatRate, AmountFormat()) + QLatin1Char('*')
                                     + FormatNum(base, AmountFormat()) + QStringLiteral(" / HONORAIRES")),
                    date);

    // The contribution needs both its accounts: a row on a missing account would be lost.
    const double rate = ZuqCrpcenRate();
    const double crpcen = RoundMtFormat(fee * rate, 0);
    if (crpcen == 0 || crpcenPayable == 0 || crpcenExpense == 0)
        return;
    WriteZuqRow(ZuqSignedRow(ZuqNextEntryNumber(), crpcen, crpcenExpense, crpcenPayable,
                             QStringLiteral("CRPCEN ") + QString::number(rate * 100).replace(QLatin1Char('.'), QLatin1Char(','))
                                 + QStringLiteral(" % SUR ") + FormatNum(fee, AmountFormat())),
                date);
}

} // namespace kvb
