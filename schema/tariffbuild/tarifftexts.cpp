#include "schema/tariffbuild/tarifftexts.h"

#include "core/amounts/amounts.h"
#include "schema/tariffbuild/tariffcsv.h"

namespace kvb {

namespace {

// The text from its first digit 1 to 9 on; "" when it holds none.
QString FromFirstSignificantDigit(const QString& text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) >= u'1' && text.at(i) <= u'9')
            return text.mid(i);
    }
    return {};
}

// A rate as typed ("3,945") written with "." as decimal mark.
QString RateText(const QString& typed)
{
    return QString::number(ParseMt(typed), 'g', 15);
}

} // namespace

QString TariffOrdre(const QString& reference)
{
    const qsizetype dash = reference.indexOf(u'-');
    if (dash < 0)
        return (reference + u' ').left(30);
    const qsizetype next = reference.indexOf(u'-', dash + 1);
    const QString second = next < 0 ? reference.mid(dash + 1) : reference.mid(dash + 1, next - dash - 1);
    const qsizetype blank = second.indexOf(u' ');
    const QString number = blank < 0 ? second : second.left(blank);
    const QString rest = blank < 0 ? QString() : second.mid(blank);
    bool numeric = false;
    const int value = number.toInt(&numeric);
    QString rebuilt = reference.left(dash) + u'-' + (numeric ? QStringLiteral("%1").arg(value, 3, 10, QChar(u'0')) : number) + rest;
    QString suffix;
    if ((reference.contains(QStringLiteral("444-95")) || reference.contains(QStringLiteral("444-96"))) && !rest.isEmpty()) {
        const qsizetype last = rebuilt.lastIndexOf(u' ');
        bool suffixNumeric = false;
        const int suffixValue = rebuilt.mid(last + 1).toInt(&suffixNumeric);
        suffix = suffixNumeric ? QStringLiteral("%1").arg(suffixValue, 3, 10, QChar(u'0')) : rebuilt.mid(last + 1);
        rebuilt.truncate(last);
    }
    return (rebuilt + u' ' + suffix).left(30);
}

QString TariffScale(const QString& line, bool rateOfOpenThird)
{
    static constexpr int kLimitColumn[] = {3, 5, 7, 9, 18};
    QString scale = QStringLiteral("S");
    for (int bracket = 0; bracket < 5; ++bracket) {
        const int limitColumn = kLimitColumn[bracket];
        const QString limit = CsvColumn(line, limitColumn).trimmed();
        const int rateColumn = rateOfOpenThird && bracket == 2 && limit.isEmpty() ? 10 : limitColumn + 1;
        scale += u';' + RateText(CsvColumn(line, rateColumn).trimmed()) + u';';
        if (limit.isEmpty())
            break;
        scale += limit;
    }
    return scale == u"S;0;" ? QString() : scale;
}

QString AssietteThreshold(const QString& remark, QString& kept)
{
    const QString from = FromFirstSignificantDigit(remark);
    const qsizetype blank = from.indexOf(u' ');
    if (blank < 0)
        return from == kept ? QString() : from;
    const QString noted = QString::number(ParseMt(from.left(blank)), 'g', 15);
    const QString upper = FromFirstSignificantDigit(from.mid(blank));
    kept = upper.isEmpty() ? noted : upper;
    return kept;
}

QStringList Tab5Numbers(const QString& text)
{
    QStringList numbers;
    for (const QString& item : text.split(u','))
        numbers.append(item.trimmed());
    return numbers;
}

bool IsLandRegisterReference(const QString& reference)
{
    for (int article = 176; article <= 186; ++article) {
        if (reference.contains(QStringLiteral("444-") + QString::number(article)))
            return true;
    }
    return false;
}

} // namespace kvb
