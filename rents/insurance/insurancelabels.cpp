#include "rents/insurance/insurancelabels.h"

#include "core/amounts/amounts.h"

namespace kvb {

namespace {

// The number written from position at (blanks first, an optional sign, digits with points,
// commas and thousands blanks).
double insurancelabelsNumber(const QString& text, qsizetype at)
{
    while (at < text.size() && text.at(at) == u' ')
        ++at;
    qsizetype end = at;
    if (end < text.size() && text.at(end) == u'-')
        ++end;
    while (end < text.size() && (text.at(end).isDigit() || text.at(end) == u'.' || text.at(end) == u',' || text.at(end) == u' '))
        ++end;
    return ParseMt(text.mid(at, end - at).trimmed());
}

} // namespace

QString InsuranceLabelRate(const QString& label)
{
    const qsizetype percent = label.indexOf(u'%');
    if (percent <= 0)
        return QString();
    qsizetype start = percent;
    while (start > 0 && QStringLiteral("0123456789.,").contains(label.at(start - 1)))
        --start;
    QString rate = label.mid(start, percent - start);
    if (rate.startsWith(u'.') && rate.indexOf(u',', 1) > 0)
        rate.remove(0, 1);
    return rate;
}

double InsuranceLabelBase(const QString& label)
{
    const qsizetype at = label.indexOf(QStringLiteral("SUR"), 0, Qt::CaseInsensitive);
    return at < 0 ? 0 : insurancelabelsNumber(label, at + 3);
}

PassGrlAmounts PassGrlLabelAmounts(const QString& label)
{
    PassGrlAmounts parts;
    const qsizetype at = label.indexOf(QStringLiteral("SUR ("), 0, Qt::CaseInsensitive);
    if (at < 0)
        return parts;
    const QString from = label.mid(at + 4);
    parts.rent = insurancelabelsNumber(from, 1);
    const QChar mark = from.contains(u'+') ? u'+' : u'-';
    const double sign = mark == u'+' ? 1 : -1;
    const qsizetype first = from.indexOf(mark, 1);
    if (first < 0)
        return parts;
    parts.charges = sign * insurancelabelsNumber(from, first + 1);
    const qsizetype second = from.indexOf(mark, first + 1);
    if (second >= 0)
        parts.other = sign * insurancelabelsNumber(from, second + 1);
    return parts;
}

} // namespace kvb
