#include "rents/data/chargedetail.h"

#include "core/amounts/amounts.h"

#include <QStringBuilder>

namespace kvb {

QList<ChargeDetailLine> ReadChargeDetail(const QString& text, int minFields)
{
    QList<ChargeDetailLine> lines;
    for (QStringView line : QStringView(text).split(QLatin1Char('\r'))) {
        QString fields[5];
        int count = 0;
        qsizetype from = 0;
        while (count < 5) {
            const qsizetype tab = line.indexOf(QLatin1Char('\t'), from);
            if (tab < 0)
                break;
            fields[count++] = line.mid(from, tab - from).toString();
            from = tab + 1;
        }
        if (count < minFields)
            continue;
        lines.append({fields[0], fields[1], fields[2], fields[3], fields[4], count});
    }
    return lines;
}

QString WriteChargeDetail(const QList<ChargeDetailLine>& lines)
{
    // Every call of every lease writes its detail back: one text built in place.
    const QChar tab(QLatin1Char('\t'));
    QString text;
    for (const ChargeDetailLine& line : lines) {
        if (!text.isEmpty())
            text += QLatin1Char('\r');
        text += line.code % tab % line.label % tab % line.amount % tab % line.from % tab % line.to % tab;
    }
    return text;
}

double SumChargeDetail(const QString& text)
{
    double sum = 0;
    for (const ChargeDetailLine& line : ReadChargeDetail(text))
        sum += ParseMt(line.amount);
    return RoundMtFormat(sum, 0);
}

} // namespace kvb
