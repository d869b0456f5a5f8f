/*
 * Checks and converts the texts of a tariff line: sort keys, scales, thresholds and lists of
 * numbers. TariffNumberFault has to accept a line before TariffScale or AssietteThreshold uses it,
 * because NumberText turns an unreadable number into 0 without a word. The functions keep no state
 * of their own; the one value carried between lines is the kept argument of AssietteThreshold,
 * which the caller holds.
 */
#include "schema/tariffbuild/tarifftexts.h"

#include "core/amounts/importamounts.h"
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

// A rate of the tariff: a percentage with at most three decimals.
const ImportAmountFormat rateFormat{QChar(), QStringLiteral(","), 3, false, 100};

// Limits and rates pair by index: the limit in column 3 goes with the rate in column 4, and the
// fifth pair stands apart in 18 and 19. Both arrays must stay the same length.
constexpr int kLimitColumns[] = {3, 5, 7, 9, 18};
constexpr int kRateColumns[] = {4, 6, 8, 10, 19};
constexpr int kFixedColumn = 11;

// A number of a checked line (TariffNumberFault), written with "." as decimal mark; a blank
// field reads 0.
QString NumberText(const QString& typed, const ImportAmountFormat& format)
{
    return QString::number(typed.isEmpty() ? 0 : ReadImportAmount(typed, format).value_or(0), 'g', 15);
}

// The number an "ASSIETTE" remark begins with, up to its first blank; "" when it has no blank.
QString AssietteNumber(const QString& from)
{
    const qsizetype blank = from.indexOf(u' ');
    return blank < 0 ? QString() : from.left(blank);
}

} // namespace

QString TariffNumberFault(const QString& line)
{
    // Gives the faulty text itself, so a blank field, which is allowed, and a good number both
    // come back empty.
    const auto fault = [&line](int column, const ImportAmountFormat& format) {
        const QString text = CsvColumn(line, column).trimmed();
        return !text.isEmpty() && !ReadImportAmount(text, format) ? text : QString();
    };
    QString found;
    // The first fault found is kept, in the order rates, limits, fixed amount, remark, which is
    // not the order of the columns.
    for (const int column : kRateColumns)
        found = found.isEmpty() ? fault(column, rateFormat) : found;
    for (const int column : kLimitColumns)
        found = found.isEmpty() ? fault(column, FrenchFileAmounts()) : found;
    found = found.isEmpty() ? fault(kFixedColumn, FrenchFileAmounts()) : found;
    const QString remark = CsvColumn(line, 12).trimmed();
    if (found.isEmpty() && remark.contains(QStringLiteral("ASSIETTE"), Qt::CaseInsensitive)) {
        const QString number = AssietteNumber(FromFirstSignificantDigit(remark));
        if (!number.isEmpty() && !ReadImportAmount(number, FrenchFileAmounts()))
            found = number;
    }
    return found;
}

// Pads numbers with zeros so that a sort on text follows their value: 95 becomes "095" and comes
// before "171". "A. 444-95 12" is cut into "95" and " 12", rebuilt as "A. 444-095 12", then its
// last word is taken off and padded to "012".
QString TariffOrdre(const QString& reference)
{
    const qsizetype dash = reference.indexOf(u'-');
    if (dash < 0)
        return (reference + u' ').left(30);
    // A second dash ends the article number; what follows it stays out of the key.
    const qsizetype next = reference.indexOf(u'-', dash + 1);
    const QString second = next < 0 ? reference.mid(dash + 1) : reference.mid(dash + 1, next - dash - 1);
    const qsizetype blank = second.indexOf(u' ');
    const QString number = blank < 0 ? second : second.left(blank);
    const QString rest = blank < 0 ? QString() : second.mid(blank);
    bool numeric = false;
    const int value = number.toInt(&numeric);
    QString rebuilt = reference.left(dash) + u'-' + (numeric ? QStringLiteral("%1").arg(value, 3, 10, QChar(u'0')) : number) + rest;
    QString suffix;
    // A non-empty rest starts with a blank, so the search for the last blank below cannot fail.
    if ((reference.contains(QStringLiteral("444-95")) || reference.contains(QStringLiteral("444-96"))) && !rest.isEmpty()) {
        const qsizetype last = rebuilt.lastIndexOf(u' ');
        bool suffixNumeric = false;
        const int suffixValue = rebuilt.mid(last + 1).toInt(&suffixNumeric);
        suffix = suffixNumeric ? QStringLiteral("%1").arg(suffixValue, 3, 10, QChar(u'0')) : rebuilt.mid(last + 1);
        rebuilt.truncate(last);
    }
    return (rebuilt + u' ' + suffix).left(30);
}

// A first limit of 6500 and a blank second one give "S;", the first rate, ";6500;", the second
// rate and ";". The bracket with the blank limit closes the scale, and later columns are not read.
QString TariffScale(const QString& line, bool rateOfOpenThird)
{
    QString scale = QStringLiteral("S");
    for (int bracket = 0; bracket < 5; ++bracket) {
        const int limitColumn = kLimitColumns[bracket];
        const QString limit = CsvColumn(line, limitColumn).trimmed();
        // Bracket 2 is the third, counted from 0; its usual rate column is 8.
        const int rateColumn = rateOfOpenThird && bracket == 2 && limit.isEmpty() ? 10 : kRateColumns[bracket];
        scale += u';' + NumberText(CsvColumn(line, rateColumn).trimmed(), rateFormat) + u';';
        if (limit.isEmpty())
            break;
        scale += limit;
    }
    // A line with neither first limit nor first rate ends up here as "S;0;".
    return scale == u"S;0;" ? QString() : scale;
}

// Remarks must come in file order with the same kept. After a range up to 17000, "supérieure à
// 17000" leaves "17000" with no blank behind it, equal to kept, hence "". A different lone bound
// is returned as it is and does not change kept.
QString AssietteThreshold(const QString& remark, QString& kept)
{
    const QString from = FromFirstSignificantDigit(remark);
    const QString number = AssietteNumber(from);
    if (number.isEmpty())
        return from == kept ? QString() : from;
    const QString noted = NumberText(number, FrenchFileAmounts());
    const QString upper = FromFirstSignificantDigit(from.mid(number.size()));
    kept = upper.isEmpty() ? noted : upper;
    return kept;
}

// An empty text gives one empty item, not an empty list.
QStringList Tab5Numbers(const QString& text)
{
    QStringList numbers;
    for (const QString& item : text.split(u','))
        numbers.append(item.trimmed());
    return numbers;
}

bool IsLandRegisterReference(const QString& reference)
{
    // The test looks anywhere in the reference, so one with a sub-number, such as "A. 444-176 2",
    // counts too.
    for (int article = 176; article <= 186; ++article) {
        if (reference.contains(QStringLiteral("444-") + QString::number(article)))
            return true;
    }
    return false;
}

} // namespace kvb
