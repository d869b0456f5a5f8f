#include "reports/aged/agedcriterion.h"

#include "accounts/records/rowvalues.h"

namespace kvb {

AgedCriterion AgedCriterion::Parse(const QString& text)
{
    const qsizetype tab = text.indexOf(u'\t');
    AgedCriterion criterion;
    criterion.upper = ValueDate(text.left(tab).trimmed());
    if (tab >= 0)
        criterion.lower = ValueDate(text.mid(tab + 1).trimmed());
    return criterion;
}

bool AgedCriterion::Keeps(const QDate& lastMovement) const
{
    if (!upper.isValid() || !lastMovement.isValid() || lastMovement > upper)
        return false;
    return !lower.isValid() || lastMovement > lower;
}

QString AgedCriterion::Title(const QString& text)
{
    if (text.contains(u'\t'))
        return QStringLiteral("Balance agée entre le ") + QString(text).replace(u'\t', QStringLiteral(" et le "))
               + QStringLiteral(" des comptes ");
    return QStringLiteral("Balance agée au ") + ValueDate(text.trimmed()).toString(QStringLiteral("dd/MM/yyyy"))
           + QStringLiteral(" des comptes ");
}

QDate TransferThreshold(const QDate& accountingDate, int days)
{
    return accountingDate.addDays(days).addMonths(-3);
}

int TransferAlertLevel(const QDate& accountingDate, const QDate& lastMovement)
{
    if (!lastMovement.isValid())
        return 0;
    int level = 0;
    for (int days : AlertHorizonDays) {
        if (lastMovement <= TransferThreshold(accountingDate, days))
            ++level;
    }
    return level;
}

bool TransferListKeeps(const QDate& accountingDate, int days, const QDate& lastMovement)
{
    const QDate threshold = TransferThreshold(accountingDate, days);
    if (!lastMovement.isValid() || lastMovement > threshold)
        return false;
    for (std::size_t i = 0; i + 1 < AlertHorizonDays.size(); ++i) {
        if (threshold == TransferThreshold(accountingDate, AlertHorizonDays[i]))
            return lastMovement > TransferThreshold(accountingDate, AlertHorizonDays[i + 1]);
    }
    return true;
}

} // namespace kvb
