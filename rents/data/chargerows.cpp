#include "rents/data/chargerows.h"

#include "core/amounts/amounts.h"
#include "core/amounts/exercicedate.h"
#include "core/settings/amountsettings.h"

#include <QtMath>

namespace kvb {

QList<ChargeDetailLine> ChargeRows(const QString& detail)
{
    QList<ChargeDetailLine> rows = ReadChargeDetail(detail);
    for (ChargeDetailLine& row : rows)
        row.amount = FormatNum(ParseMt(row.amount), AmountFormat());
    return rows;
}

QString ChargeRowsDetail(const QList<ChargeDetailLine>& rows)
{
    QList<ChargeDetailLine> kept;
    for (const ChargeDetailLine& row : rows) {
        if (ParseMt(row.amount) != 0)
            kept.append(row);
    }
    return WriteChargeDetail(kept);
}

double ChargeRowsTotal(const QList<ChargeDetailLine>& rows)
{
    double total = 0;
    for (const ChargeDetailLine& row : rows)
        total += ParseMt(row.amount);
    return RoundMtFormat(total, 0);
}

int ChargeColumnMaxLength(int column)
{
    switch (column) {
    case ChargeCode:
        return 5;
    case ChargeLabel:
        return 30;
    default:
        return 10;
    }
}

bool ChargeCodeAllowed(const QString& code)
{
    static const QStringList codes = {QStringLiteral("TFL"), QStringLiteral("OM"), QStringLiteral("CL"),
                                      QStringLiteral("RL"), QStringLiteral("DG")};
    return codes.contains(code);
}

bool ChargeAmountCell(QString& text)
{
    const double amount = RoundMtFormat(ParseMt(text), 0);
    if (qAbs(amount) > 99999.99)
        return false;
    text = qAbs(amount) < 0.01 ? QString() : FormatNum(amount, AmountFormat());
    return true;
}

bool ChargeDateCell(QString& text)
{
    QString date = text.trimmed();
    if (!date.isEmpty() && !IsDateInExercice(date))
        return false;
    text = date;
    return true;
}

} // namespace kvb
