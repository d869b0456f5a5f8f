#include "print/letters/merge/mailing.h"

#include "core/amounts/amounts.h"
#include "platform/vb/variant/conversions.h"

#include <QStringList>

#include <cmath>

namespace kvb {

namespace {

constexpr int mailingMaxAccounts = 1000;

// The amount as VB's Str writes it: a point as decimal mark, a blank before a positive number.
QString mailingNumber(double value)
{
    return (value >= 0 ? QStringLiteral(" ") : QString()) + QString::number(value, 'g', 15);
}

} // namespace

QString MailingBalanceCondition(const QString& scope)
{
    if (scope == QStringLiteral("SOLDES"))
        return QStringLiteral(" AND DEBIT=CREDIT");
    if (scope == QStringLiteral("NONSOLDES"))
        return QStringLiteral(" AND DEBIT<>CREDIT");
    QString condition;
    if (scope.startsWith(QStringLiteral("DEB")))
        condition = QStringLiteral(" AND DEBIT>CREDIT");
    else if (scope.startsWith(QStringLiteral("CRE")))
        condition = QStringLiteral(" AND DEBIT<CREDIT");
    else
        return QString();
    const QString comparison = scope.mid(3, 2);
    if (comparison == QStringLiteral(">=") || comparison == QStringLiteral("<="))
        condition += QStringLiteral(" AND ABS(DEBIT-CREDIT)") + comparison + mailingNumber(ParseMt(scope.mid(5)));
    return condition;
}

QString MailingQuery(const QString& criterion, const QString& order, const QString& scope)
{
    return QStringLiteral("SELECT * FROM CPT WHERE ") + criterion + MailingBalanceCondition(scope) + u' ' + order;
}

QList<int> MailingAccountList(const QString& list)
{
    QList<int> accounts;
    for (const QString& item : list.split(u'\t')) {
        const double value = std::round(platform::Val(item));
        if (value > 0 && accounts.size() < mailingMaxAccounts)
            accounts << int(value);
    }
    return accounts;
}

} // namespace kvb
