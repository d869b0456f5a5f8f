#include "accounts/accountlist/criteriaparts.h"

#include "accounts/accountlist/accountlistcriteria.h"
#include "core/amounts/amounts.h"
#include "core/settings/amountsettings.h"
#include "platform/vb/variant/conversions.h"

#include <QStringList>

namespace kvb {

QString CriteriaQuoted(const QString& text)
{
    return u'"' + text + u'"';
}

QString CriteriaSqlText(const QString& text)
{
    return u'\'' + QString(text).replace(u'\'', QStringLiteral("''")) + u'\'';
}

void CriteriaAddPart(QString& description, const QString& part)
{
    if (!description.isEmpty())
        description += QStringLiteral(" - ");
    description += part;
}

QString CriteriaTitleRange(CriteriaCondition& condition, const QString& from, const QString& to)
{
    const QString start = from.trimmed();
    const QString end = to.trimmed();
    QStringList parts;
    if (!start.isEmpty()) {
        condition.add(QStringLiteral(" AND LIB>=") + CriteriaSqlText(start), QStringLiteral(" AND LIB>=?"), {start});
        parts << QStringLiteral("De ") + CriteriaQuoted(start);
    }
    if (!end.isEmpty()) {
        const QString last = end + QStringLiteral("ZZZZZZZ");
        condition.add(QStringLiteral(" AND LIB<=") + CriteriaSqlText(last), QStringLiteral(" AND LIB<=?"), {last});
        parts << QStringLiteral("A ") + CriteriaQuoted(end);
    }
    return parts.join(u' ');
}

QString CriteriaMovedStar(const QString& typed)
{
    const QString ref = typed.trimmed();
    return ref.endsWith(u'*') ? u'*' + ref.chopped(1) : ref;
}

QString CriteriaAmountText(const QString& typed)
{
    return FormatNum(ParseMt(typed), AmountFormat());
}

QString CriteriaBalanceTitle(int balance, bool moreThan, const QString& amount)
{
    using namespace accountlistbalance;
    switch (balance) {
    case Soldes:
        return QStringLiteral("Soldés");
    case NonSoldes:
        return QStringLiteral("Non soldés");
    case Debiteurs:
    case Crediteurs:
        break;
    default:
        return QString();
    }
    QString title = balance == Debiteurs ? QStringLiteral("Débiteurs ") : QStringLiteral("Créditeurs ");
    if (!amount.trimmed().isEmpty())
        title += (moreThan ? QStringLiteral("de plus de ") : QStringLiteral("de moins de ")) + CriteriaAmountText(amount);
    return title;
}

} // namespace kvb
