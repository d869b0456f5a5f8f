#include "declarations/vat/taxformtexts.h"

#include "core/amounts/amounts.h"
#include "core/records/year/maindb.h"
#include "core/records/prefs/prefs.h"
#include "core/records/tariff/tariffarticles.h"
#include "declarations/vat/vatlabels.h"
#include "platform/db/values/daoconstants.h"
#include "platform/vb/variant/conversions.h"

namespace kvb::declarations {

namespace {

// "FR" and every digit after the mark's "F", or "" without a mark.
QString taxformVatNumberIn(const QString& footer)
{
    qsizetype at = footer.indexOf(QStringLiteral(" FR"));
    if (at < 0)
        at = footer.indexOf(QStringLiteral("°FR"));
    if (at < 0)
        return {};
    QString number = QStringLiteral("FR");
    for (const QChar c : footer.mid(at + 1).trimmed())
        if (c.isDigit())
            number += c;
    return number;
}

QString taxformFirstDay(int month, const QString& accountingDate)
{
    return QStringLiteral("01/") + QStringLiteral("%1").arg(month, 2, 10, QLatin1Char('0')) + accountingDate.right(5);
}

} // namespace

QString VatNumberBoxes(const QString& footer3, const QString& footer2, const QString& siret)
{
    QString number = taxformVatNumberIn(footer3);
    if (number.isEmpty())
        number = taxformVatNumberIn(footer2);
    return (number + QString(13, u'0')).left(13) + siret.right(5);
}

QString VatDueDateText(const QString& day, int month)
{
    return (day + QStringLiteral(" \r\n") + FrenchMonthAbbreviation(month % 12 + 1)).toUpper();
}

QString VatPeriodText(int month, const QString& accountingDate)
{
    return QStringLiteral("1 %1 ").arg(month, 2, 10, QLatin1Char('0')) + accountingDate.right(2);
}

QString VatNormalRateText(int month, const QString& accountingDate)
{
    return FormatNum(ParseMt(ResolveTaxeVar(QStringLiteral("TVA"), taxformFirstDay(month, accountingDate))) * 100,
                     QStringLiteral("##0.00"));
}

QString VatLine08Caption(const QString& rateText)
{
    return QStringLiteral("08 - Taux normal ") + rateText + QStringLiteral(" %");
}

bool FeesAwaitingCarryOver()
{
    platform::db::Recordset rs = MainDb().OpenRecordset(
        QStringLiteral("SELECT TOP 1 LIGNES_TAXE.NUM FROM TAXE,LIGNES_TAXE WHERE TAXE.NUM=LIGNES_TAXE.NUMJTX AND "
                       "LIGNES_TAXE.NUMFAC<>'' AND LIGNES_TAXE.NUM>? AND LIGNES_TAXE.PASREPORT=0"),
        platform::db::dbOpenSnapshot, {qint32(platform::Val(ReadPref(Pref::DernierNumLignesTaxeReporte)))});
    const bool waiting = !rs.Eof();
    rs.Close();
    return waiting;
}

double TaxFormDuty(const QString& variable, int month, const QString& accountingDate)
{
    return ParseMt(ResolveTaxeVar(variable, taxformFirstDay(month, accountingDate)));
}

QString DutyCount(double total, double duty)
{
    return FormatNum(total / duty, QString());
}

QString TaxFormMonthYear(int month, const QString& accountingDate)
{
    return FrenchMonthName(month).toUpper() + u' ' + accountingDate.right(4);
}

} // namespace kvb::declarations
