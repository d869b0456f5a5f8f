/*
 * Reads an amount strictly: the whole trimmed text must match a pattern built from the file's own
 * separators, and anything else, a leading sign included, gives no value rather than a partial
 * one.
 */
#include "entry/imports/importamounts.h"

#include "core/amounts/amounts.h"
#include "entry/imports/importaccounts.h"

#include <QRegularExpression>

#include <cmath>

namespace kvb {

std::optional<double> ReadImportAmount(const QString& text, const ImportAmountFormat& format)
{
    const QString thousands = format.thousands == u' ' ? QStringLiteral("[ \u00A0]")
                                                       : QRegularExpression::escape(QString(format.thousands));
    // With space and comma as separators, 1234,5 and 1 234,50 match, but 12 34 does not, as each
    // group after the first needs three digits.
    const QRegularExpression written(QStringLiteral("^(\\d+|\\d{1,3}(%1\\d{3})+)([%2]\\d{1,2})?$")
                                         .arg(thousands, QRegularExpression::escape(format.decimalMarks)));
    const QString trimmed = text.trimmed();
    if (!written.match(trimmed).hasMatch())
        return std::nullopt;
    QString plain = trimmed;
    // Separators go before the decimal marks become dots; with a dot for thousands, 1.234,56 would
    // otherwise end as 123456.
    plain.remove(QRegularExpression(thousands));
    for (const QChar mark : format.decimalMarks)
        plain.replace(mark, u'.');
    bool read = false;
    const double amount = plain.toDouble(&read);
    if (!read || !std::isfinite(amount) || amount > MaxMtAllowed(1))
        return std::nullopt;
    return amount;
}

QString ImportAmountRefusal(const QString& fileName, qint64 lineNumber, const QString& lineText)
{
    return ImportLineRefusal(fileName, QStringLiteral("le montant de la ligne %1 n'est pas un montant valide").arg(lineNumber),
                             lineText);
}

} // namespace kvb
