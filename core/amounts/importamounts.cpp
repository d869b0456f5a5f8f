#include "core/amounts/importamounts.h"

#include "core/amounts/amounts.h"

#include <QHash>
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
    const QString thousands = format.thousands.isNull()  ? QString()
                              : format.thousands == u' ' ? QStringLiteral("[ \u00A0\u202F]")
                                                         : QRegularExpression::escape(QString(format.thousands));
    const QString whole = thousands.isEmpty() ? QStringLiteral("[0-9]+") : QStringLiteral("([0-9]+|[0-9]{1,3}(%1[0-9]{3})+)").arg(thousands);
    const QString fraction = format.decimals > 0 && !format.decimalMarks.isEmpty()
                                 ? QStringLiteral("([%1][0-9]{1,%2})?").arg(QRegularExpression::escape(format.decimalMarks)).arg(format.decimals)
                                 : QString();
    const QString pattern = u'^' + QString(format.negative ? QStringLiteral("-?") : QString()) + whole + fraction + u'$';
    thread_local QHash<QString, QRegularExpression> forms;
    auto found = forms.find(pattern);
    if (found == forms.end())
        found = forms.insert(pattern, QRegularExpression(pattern));
    return *found;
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
    const double largest = format.largest > 0 ? format.largest : MaxMtAllowed(1);
    if (!read || !std::isfinite(amount) || std::abs(amount) > largest)
        return std::nullopt;
    return amount;
}

QString RefusedAmountText(const QString& fileName, qint64 lineNumber, const QString& text)
{
    // The text is shown as it is written, its control characters as codes: the message goes into
    // one-line fields and files.
    QString shown;
    for (const QChar c : text.trimmed().left(40))
        shown += c.category() == QChar::Other_Control ? QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0')) : QString(c);
    return QStringLiteral("Le montant « %1 » de la ligne %2 du fichier %3 n'est pas un montant valide.")
        .arg(shown)
        .arg(lineNumber)
        .arg(fileName);
}

} // namespace kvb
