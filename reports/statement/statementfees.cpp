#include "reports/statement/statementfees.h"

namespace kvb {

namespace {

const QString statementfeesCancel = QStringLiteral("ANNUL.\u00A0ECR.");
const QString statementfeesFrom = QStringLiteral("DÈS\u00A0LE");

bool statementfeesDigits(const QString& text, qsizetype from, qsizetype count)
{
    if (from + count > text.size())
        return false;
    for (qsizetype i = from; i < from + count; ++i) {
        if (!text[i].isDigit() || text[i].unicode() > 127)
            return false;
    }
    return true;
}

// Drops the text up to and with the first "-".
QString statementfeesAfterDash(const QString& label)
{
    return label.mid(label.indexOf(u'-') + 1).trimmed();
}

qsizetype statementfeesDigitCount(const QString& cleaned)
{
    const bool six = statementfeesDigits(cleaned, 0, 6) && !statementfeesDigits(cleaned, 6, 1);
    return six ? 6 : 8;
}

} // namespace

QString CleanFeeLineLabel(const QString& label)
{
    QString cleaned = label;
    const auto holds = [&cleaned](const QString& keyword) {
        return cleaned.contains(keyword, Qt::CaseInsensitive) && cleaned.contains(u'-');
    };
    if (holds(statementfeesCancel))
        cleaned = statementfeesAfterDash(cleaned);
    if (holds(statementfeesFrom)) {
        cleaned = statementfeesAfterDash(cleaned);
        if (holds(statementfeesFrom))
            cleaned = statementfeesAfterDash(cleaned);
    }
    return cleaned;
}

QString FeeLineAccountAt(const QString& cleaned, qsizetype from)
{
    const qsizetype count = statementfeesDigitCount(cleaned);
    if (!statementfeesDigits(cleaned, from, count) || cleaned.mid(from + count, 3) != QLatin1String(" - "))
        return {};
    return cleaned.mid(from, count);
}

bool HoldsFeeLineAccount(const QString& label)
{
    const QString cleaned = CleanFeeLineLabel(label);
    for (qsizetype from = 0; from < cleaned.size(); ++from) {
        if (!FeeLineAccountAt(cleaned, from).isEmpty())
            return true;
    }
    return false;
}

bool IsFeePiece(const QString& piece)
{
    return piece.startsWith(u'A', Qt::CaseInsensitive) || piece.startsWith(u'F', Qt::CaseInsensitive);
}

bool IsFeeGroupHeader(double mt, const QString& piece)
{
    return mt == 0 && IsFeePiece(piece);
}

} // namespace kvb
