#include "core/amounts/importamounts.h"

#include "core/amounts/amounts.h"

#include <QHash>
#include <algorithm>
#include <QRegularExpression>

#include <cmath>

namespace kvb {

ImportAmountFormat FrenchFileAmounts(bool negative)
{
    ImportAmountFormat format{u' ', QStringLiteral(","), 2, negative, 0};
    return format;
}

namespace {

bool importamountsSeparator(QChar c, QChar thousands)
{
    return thousands == u' ' ? c == u' ' || c == u'\u00A0' || c == u'\u202F' : c == thousands;
}

// The form of the format's amounts; a file's lines all ask for the same one, so it is kept.
const QRegularExpression& importamountsForm(const ImportAmountFormat& format)
{
    // Escaped because a separator such as "." would otherwise match any character in the pattern.
    const QString thousands = format.thousands.isNull()  ? QString()
                              : format.thousands == u' ' ? QStringLiteral("[ \u00A0\u202F]")
                                                         : QRegularExpression::escape(QString(format.thousands));
    // Either digits without separators or complete groups: with a blank, "1234" and "1 234" match
    // but "12 34" does not, since three digits must follow each separator.
    const QString whole = thousands.isEmpty() ? QStringLiteral("[0-9]+") : QStringLiteral("([0-9]+|[0-9]{1,3}(%1[0-9]{3})+)").arg(thousands);
    const QString fraction = format.decimals > 0 && !format.decimalMarks.isEmpty()
                                 ? QStringLiteral("([%1][0-9]{1,%2})?").arg(QRegularExpression::escape(format.decimalMarks)).arg(format.decimals)
                                 : QString();
    const QString pattern = u'^' + QString(format.negative ? QStringLiteral("-?") : QString()) + whole + fraction + u'$';
    // One cache per thread, so no lock is needed. The returned reference points into the hash, and
    // a later insertion may move its entries: use it before asking for another format.
    thread_local QHash<QString, QRegularExpression> forms;
    auto found = forms.find(pattern);
    if (found == forms.end())
        found = forms.insert(pattern, QRegularExpression(pattern));
    return *found;
}

// The text as it is written, its control characters as codes: refusals go into one-line fields
// and files.
QString importamountsShown(const QString& text)
{
    // At most 40 characters are quoted, and a tab inside the text shows as \x09.
    QString shown;
    for (const QChar c : text.trimmed().left(40))
        shown += c.category() == QChar::Other_Control ? QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0')) : QString(c);
    return shown;
}

} // namespace

std::optional<double> ReadImportAmount(const QString& text, const ImportAmountFormat& format)
{
    const QString trimmed = text.trimmed();
    if (!importamountsForm(format).match(trimmed).hasMatch())
        return std::nullopt;
    QString plain;
    plain.reserve(trimmed.size());
    for (const QChar c : trimmed) {
        if (format.decimalMarks.contains(c))
            plain += u'.';
        else if (format.thousands.isNull() || !importamountsSeparator(c, format.thousands))
            plain += c;
    }
    bool read = false;
    const double amount = plain.toDouble(&read);
    // The bound applies to the absolute value, so it limits negative amounts equally.
    const double largest = format.largest > 0 ? format.largest : MaxMtAllowed(1);
    if (!read || !std::isfinite(amount) || std::abs(amount) > largest)
        return std::nullopt;
    return amount;
}

QString RefusedAmountText(const QString& fileName, qint64 lineNumber, const QString& text)
{
    return QStringLiteral("Le montant « %1 » de la ligne %2 du fichier %3 n'est pas un montant valide.")
        .arg(importamountsShown(text))
        .arg(lineNumber)
        .arg(fileName);
}

std::optional<qint64> ReadImportCount(const QString& text, qint64 largest)
{
    const QString trimmed = text.trimmed();
    // Eighteen digits at most: every count held in a qint64, none larger read as far as it goes.
    if (trimmed.isEmpty() || trimmed.size() > 18
        || !std::all_of(trimmed.cbegin(), trimmed.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
        return std::nullopt;
    const qint64 count = trimmed.toLongLong();
    if (count > largest)
        return std::nullopt;
    return count;
}

QString RefusedCountText(const QString& fileName, qint64 lineNumber, const QString& text)
{
    return QStringLiteral("Le nombre « %1 » de la ligne %2 du fichier %3 n'est pas un nombre valide.")
        .arg(importamountsShown(text))
        .arg(lineNumber)
        .arg(fileName);
}

} // namespace kvb
