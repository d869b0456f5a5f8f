#include "accounts/accountlist/accountlistcriteria.h"

#include "accounts/accountlist/criteriaparts.h"

#include "core/amounts/amounts.h"
#include "core/settings/amountsettings.h"
#include "platform/vb/variant/conversions.h"
#include "platform/vb/strings/strings.h"
#include "platform/vb/strings/likesearch.h"

#include <cmath>

namespace kvb {

namespace {

QString accountlistNumberText(double value)
{
    return QString::number(value, 'g', 15);
}

void accountlistBalance(const AccountListCriteria& criteria, CriteriaCondition& condition)
{
    using namespace accountlistbalance;
    switch (criteria.balance) {
    case Soldes:
        condition.add(QStringLiteral(" AND DEBIT=CREDIT"), QStringLiteral(" AND DEBIT=CREDIT"));
        return;
    case NonSoldes:
        condition.add(QStringLiteral(" AND DEBIT<>CREDIT"), QStringLiteral(" AND DEBIT<>CREDIT"));
        return;
    case Debiteurs:
    case Crediteurs:
        break;
    default:
        return;
    }
    const bool debit = criteria.balance == Debiteurs;
    const QString sign = debit ? QStringLiteral("<0") : QStringLiteral(">0");
    condition.add(QStringLiteral(" AND CREDIT-DEBIT") + sign, QStringLiteral(" AND CREDIT-DEBIT") + sign);
    const double amount = std::fabs(ParseMt(criteria.amount));
    // Above an amount means below its opposite for a debit balance.
    const bool below = debit == criteria.moreThan;
    const QString op = below ? QStringLiteral("<") : QStringLiteral(">");
    const QString shownAmount = (debit ? QStringLiteral("-") : QString()) + accountlistNumberText(amount);
    condition.add(QStringLiteral(" AND CREDIT-DEBIT") + op + shownAmount, QStringLiteral(" AND CREDIT-DEBIT") + op + u'?',
                  {debit ? -amount : amount});
}

} // namespace

AccountListPlan PlanAccountList(const AccountListCriteria& criteria, const QString& refNotaire, const QString& refClerc)
{
    AccountListPlan plan;
    CriteriaCondition condition;
    condition.add(QStringLiteral("CLASSE=") + CriteriaSqlText(criteria.classCode), QStringLiteral("CLASSE=?"),
                  {criteria.classCode});
    QString title;
    if (criteria.relance > 0) {
        const QString level = QString::number(criteria.relance - 1);
        condition.add(QStringLiteral(" AND RELANCE=") + level + u' ', QStringLiteral(" AND RELANCE=?"), {criteria.relance - 1});
        CriteriaAddPart(title, criteria.relanceText);
    }
    if (criteria.range && (!criteria.from.trimmed().isEmpty() || !criteria.to.trimmed().isEmpty())) {
        const QString range = CriteriaTitleRange(condition, criteria.from, criteria.to);
        // The range leads the title.
        title = title.isEmpty() ? range : range + QStringLiteral(" - ") + title;
    }
    const QString balanceTitle = CriteriaBalanceTitle(criteria.balance, criteria.moreThan, criteria.amount);
    if (!balanceTitle.isEmpty())
        CriteriaAddPart(title, balanceTitle);
    const bool refList = criteria.refMode == accountlistref::Notaire || criteria.refMode == accountlistref::Clerc;
    if (criteria.refMode == accountlistref::Particuliere && !criteria.ref.trimmed().isEmpty()) {
        // Anywhere in the reference: a star on each side.
        const QString moved = CriteriaMovedStar(criteria.ref);
        condition.add(QStringLiteral(" AND REF LIKE '*") + moved + QStringLiteral("*'"), QStringLiteral(" AND REF LIKE ?"),
                      {u'*' + platform::LikeSearchText(moved) + u'*'});
        CriteriaAddPart(title, QStringLiteral("REF. = ") + CriteriaQuoted(criteria.ref.trimmed()));
    } else if (refList && !criteria.refItems.isEmpty()) {
        QString part = QStringLiteral("REF. = ");
        for (const QString& item : criteria.refItems)
            part += CriteriaQuoted(item) + u' ';
        CriteriaAddPart(title, part);
    }
    if (criteria.category >= 0) {
        condition.add(QStringLiteral(" AND NUMCAT=") + QString::number(criteria.category), QStringLiteral(" AND NUMCAT=?"),
                      {criteria.category});
        CriteriaAddPart(title, criteria.categoryText);
    }
    accountlistBalance(criteria, condition);
    const QString where = condition.bound;
    const QString order = (criteria.byNumber ? QStringLiteral(" ORDER BY NCPT") : QStringLiteral(" ORDER BY LIB"))
                        + (criteria.descending ? QStringLiteral(" DESC") : QStringLiteral(" ASC"));
    condition.add(order, order);

    if (title.isEmpty())
        title = QStringLiteral("Tous");
    if (platform::IsDate(criteria.lastEntryBefore))
        title += QStringLiteral(" - Dern. Mvt ") + criteria.lastEntryBefore;
    if (platform::IsDate(criteria.feesSettledBefore))
        title += QStringLiteral(" - Taxes terminées ") + criteria.feesSettledBefore;
    plan.title = title;

    const QString select = QStringLiteral("SELECT * FROM CPT WHERE ");
    if (!refList || criteria.refItems.isEmpty()) {
        plan.condition = condition.shown;
        plan.queries.append({select + condition.bound, condition.values, where});
        return plan;
    }
    // When both kinds of reference are in use, REF holds the notary's, a slash and the clerk's.
    const bool notaire = criteria.refMode == accountlistref::Notaire;
    const bool paired = notaire ? !refClerc.isEmpty() : !refNotaire.isEmpty();
    for (const QString& item : criteria.refItems) {
        const QString literal = platform::LikeLiteral(item);
        const QString pattern = !paired ? literal : notaire ? literal + QStringLiteral("/*") : QStringLiteral("*/") + literal;
        const QString shownPattern = !paired ? item : notaire ? item + QStringLiteral("/*") : QStringLiteral("*/") + item;
        QList<platform::Variant> values{pattern};
        values += condition.values;
        plan.queries.append(
            {select + QStringLiteral("REF LIKE ? AND ") + condition.bound, values, QStringLiteral("REF LIKE ? AND ") + where});
        if (!plan.condition.isEmpty())
            plan.condition += u'\n';
        plan.condition += QStringLiteral("REF LIKE ") + CriteriaSqlText(shownPattern) + QStringLiteral(" AND ") + condition.shown;
    }
    return plan;
}

QString AccountListCaption(const QString& title, int rows)
{
    if (rows == 0)
        return title;
    return title + QStringLiteral(" : ") + u' ' + QString::number(rows)
         + (rows == 1 ? QStringLiteral(" compte") : QStringLiteral(" comptes"));
}

QStringList AccountListRefItems(const QString& parameter)
{
    QStringList items;
    for (const QString& item : parameter.split(u'/')) {
        if (!item.trimmed().isEmpty())
            items << item;
    }
    return items;
}

} // namespace kvb
