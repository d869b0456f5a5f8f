#include "declarations/vat/vatlabels.h"

#include "accounts/labels/labelheads.h"
#include "core/amounts/amounts.h"

namespace kvb::declarations {

namespace {

const char* const vatlabelsMonths[] = {"janvier", "février", "mars",      "avril",   "mai",      "juin",
                                       "juillet", "août",    "septembre", "octobre", "novembre", "décembre"};
const char* const vatlabelsShortMonths[] = {"janv.", "févr.", "mars", "avr.", "mai",  "juin",
                                            "juil.", "août",  "sept.", "oct.", "nov.", "déc."};

} // namespace

QString PlainNumberText(double value)
{
    QString text = QString::number(value, 'g', 15);
    return value >= 0 ? u' ' + text : text;
}

QString RateTextOfLabel(const QString& label)
{
    QString text = label.startsWith(QLatin1String("TVA ")) ? QStringLiteral("TVA") + label.mid(4) : label;
    if (!text.startsWith(QLatin1String("TVA"))) {
        const QString head = GetPrefixeMtLib(text);
        if (!head.isEmpty())
            text = text.mid(head.size());
    }
    const QString rest = text.mid(3);
    if (!(ParseMt(rest) > 0 || text.mid(3, 1) == QLatin1String("0")))
        return {};
    const qsizetype star = rest.indexOf(u'*');
    if (star < 0)
        return {};
    return PlainNumberText(ParseMt(rest.left(star))).trimmed();
}

QStringList RatePatterns(const QString& rateText)
{
    const double value = ParseMt(rateText);
    const QString p3 = FormatNum(value, QStringLiteral("##0.00"));
    return {rateText, rateText + u'0', p3, FormatNum(value, QStringLiteral("###.##")), u' ' + p3};
}

QStringList FeeNoteNumbersOfLabel(const QString& label)
{
    QStringList numbers;
    QString rest = label.mid(11);
    while (!rest.isEmpty()) {
        const qsizetype dash = rest.indexOf(u'-');
        rest = dash < 0 ? QString() : rest.mid(dash + 1).trimmed();
        const qsizetype blank = rest.indexOf(u' ');
        if (blank > 0)
            numbers << rest.left(blank);
    }
    return numbers;
}

bool ExcludedByPrefixList(const QString& ncpt, const QString& prefixList)
{
    qsizetype at = 0;
    while (at < prefixList.size()) {
        const qsizetype start = at;
        while (at < prefixList.size() && prefixList.at(at).isDigit())
            ++at;
        const QString prefix = prefixList.mid(start, at - start);
        if (!prefix.isEmpty() && ncpt.startsWith(prefix))
            return true;
        while (at < prefixList.size() && !prefixList.at(at).isDigit())
            ++at;
    }
    return false;
}

QString FrenchMonthName(int month)
{
    return month >= 1 && month <= 12 ? QString::fromUtf8(vatlabelsMonths[month - 1]) : QString();
}

QString FrenchMonthAbbreviation(int month)
{
    return month >= 1 && month <= 12 ? QString::fromUtf8(vatlabelsShortMonths[month - 1]) : QString();
}

} // namespace kvb::declarations
