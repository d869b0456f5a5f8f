#include "accounts/accountlist/cptselection.h"

#include "accounts/accountlist/accountlistcriteria.h"
#include "accounts/accountlist/criteriaparts.h"
#include "accounts/records/rowvalues.h"
#include "platform/vb/variant/conversions.h"
#include "platform/vb/dates/dates.h"
#include "platform/vb/strings/likesearch.h"

namespace kvb {

namespace {

// A general-account number range: the typed number padded to eight characters.
QString cptselectionPadded(const QString& typed, QChar pad)
{
    QString number = QString::number(platform::Val(typed.trimmed()), 'f', 0);
    return (number + QString(8, pad)).left(8);
}

QString cptselectionBalanceCode(int balance)
{
    using namespace accountlistbalance;
    switch (balance) {
    case Soldes:
        return QStringLiteral("SOLDES");
    case NonSoldes:
        return QStringLiteral("NONSOLDES");
    case Debiteurs:
        return QStringLiteral("DEB");
    case Crediteurs:
        return QStringLiteral("CRE");
    default:
        return QStringLiteral("TOUS");
    }
}

const QString cptselectionMigrated = QStringLiteral("(JFC_PAYS LIKE 'A1*' OR JFC_PAYS LIKE 'F*')");

QString cptselectionDate(const QDate& date)
{
    return date.toString(QStringLiteral("dd/MM/yyyy"));
}

} // namespace

CptSelectionClause SetCptSelectionClause(const CptSelectionChoices& choices)
{
    CptSelectionClause clause;
    CriteriaCondition condition;
    const QString classCode = choices.generalAccounts ? QString() : choices.classItem.left(4);
    condition.add(QStringLiteral("CLASSE=") + CriteriaSqlText(classCode), QStringLiteral("CLASSE=?"), {classCode});
    QString description;
    if (choices.range && (!choices.from.trimmed().isEmpty() || !choices.to.trimmed().isEmpty())) {
        if (choices.generalAccounts) {
            QStringList parts;
            if (!choices.from.trimmed().isEmpty()) {
                const QString start = cptselectionPadded(choices.from, u'0');
                condition.add(QStringLiteral(" AND NCPT>=") + CriteriaSqlText(start), QStringLiteral(" AND NCPT>=?"), {start});
                parts << QStringLiteral("De ") + CriteriaQuoted(choices.from.trimmed());
            }
            if (!choices.to.trimmed().isEmpty()) {
                const QString end = cptselectionPadded(choices.to, u'9');
                condition.add(QStringLiteral(" AND NCPT<=") + CriteriaSqlText(end), QStringLiteral(" AND NCPT<=?"), {end});
                parts << QStringLiteral("A ") + CriteriaQuoted(choices.to.trimmed());
            }
            CriteriaAddPart(description, parts.join(u' '));
        } else {
            CriteriaAddPart(description, CriteriaTitleRange(condition, choices.from, choices.to));
        }
    }
    clause.lSolde = cptselectionBalanceCode(choices.balance);
    const bool limited = choices.balance == accountlistbalance::Debiteurs || choices.balance == accountlistbalance::Crediteurs;
    if (limited && !choices.amount.trimmed().isEmpty())
        clause.lSolde += (choices.moreThan ? QStringLiteral(">=") : QStringLiteral("<=")) + CriteriaAmountText(choices.amount);
    const QString balanceTitle = CriteriaBalanceTitle(choices.balance, choices.moreThan, choices.amount);
    if (!balanceTitle.isEmpty())
        CriteriaAddPart(description, balanceTitle);
    if (choices.particularRef && !choices.ref.trimmed().isEmpty()) {
        const QString moved = CriteriaMovedStar(choices.ref);
        condition.add(QStringLiteral(" AND REF LIKE ") + CriteriaSqlText(moved), QStringLiteral(" AND REF LIKE ?"),
                      {platform::LikeSearchText(moved)});
        CriteriaAddPart(description, QStringLiteral("REF. = ") + CriteriaQuoted(choices.ref.trimmed()));
    }
    if (choices.category >= 0) {
        condition.add(QStringLiteral(" AND NUMCAT=") + QString::number(choices.category), QStringLiteral(" AND NUMCAT=?"),
                      {choices.category});
        CriteriaAddPart(description, choices.categoryText);
    }
    if (!choices.generalAccounts && choices.classItem.startsWith(QStringLiteral("4119")) && choices.newDepositPeriod) {
        QString deposit;
        QStringList captions;
        if (choices.soldesNonClos) {
            deposit = cptselectionMigrated;
            clause.lSolde = QStringLiteral("CONSISOLDENONCLO");
            captions << QStringLiteral("Comptes soldés, mais DO non-clôturé");
        } else {
            if (choices.nonMigres) {
                deposit = QStringLiteral("(((JFC_PAYS NOT LIKE 'A1*' AND JFC_PAYS NOT LIKE 'F*') OR JFC_PAYS=NULL) "
                                         "AND (NV_DO<>1 OR NV_DO=NULL))");
                captions << QStringLiteral("Comptes non migrés nouveau DO");
            }
            if (choices.migres) {
                deposit += (deposit.isEmpty() ? QString() : QStringLiteral(" OR ")) + cptselectionMigrated;
                captions << QStringLiteral("Comptes migrés nouveau DO");
            }
        }
        if (!deposit.isEmpty()) {
            condition.add(QStringLiteral(" AND (") + deposit + u')', QStringLiteral(" AND (") + deposit + u')');
            CriteriaAddPart(description, captions.join(QStringLiteral(" - ")));
        }
    }
    const QString order[] = {QStringLiteral("ORDER BY NCPT"), QStringLiteral("ORDER BY LIB"), QStringLiteral("ORDER BY (CREDIT-DEBIT)")};
    clause.lOrder = order[qBound(0, choices.sort, 2)] + (choices.descending ? QStringLiteral(" DESC") : QStringLiteral(" ASC"));
    if (description.isEmpty())
        description = QStringLiteral("Tous");
    if (choices.crpcen)
        description = QStringLiteral("Soumis à CRPCEN - ") + description;
    clause.lWhere = condition.shown;
    clause.where = condition.bound;
    clause.values = condition.values;
    clause.lWhereLib = description;
    return clause;
}

CptSelectionPeriod CptSelectionDates(const CptSelectionPeriodChoice& choice, const QString& accountingDate,
                                     const QString& reopening)
{
    CptSelectionPeriod period;
    const QDate accounting = ValueDate(accountingDate);
    auto lastDay = [&accounting](int month) { return QDate(accounting.year(), month, 1).addMonths(1).addDays(-1); };
    if (choice.option == 2 && accounting.isValid()) {
        period.from = cptselectionDate(QDate(accounting.year(), choice.onlyMonth, 1));
        period.to = cptselectionDate(lastDay(choice.onlyMonth));
    } else if (choice.option == 3 && accounting.isValid()) {
        period.to = cptselectionDate(lastDay(choice.endMonth));
    } else {
        period.from = choice.fromText.trimmed();
        period.to = choice.toText.trimmed();
    }
    const QDate from = ValueDate(period.from);
    const QDate reopened = ValueDate(reopening);
    if (from.isValid() && reopened.isValid() && from <= reopened)
        period.from.clear();
    return period;
}

QString CptSelectionLastMovement(int choice, const QString& otherDate, const QString& accountingDate, const QString& passed)
{
    const QDate accounting = ValueDate(accountingDate);
    switch (choice) {
    case 0:
        return accountingDate + u'\t' + cptselectionDate(accounting.addMonths(-3));
    case 1:
        return cptselectionDate(accounting.addMonths(-3)) + u'\t' + cptselectionDate(accounting.addMonths(-12));
    case 2:
        return cptselectionDate(accounting.addMonths(-12));
    case 3:
        return otherDate;
    default:
        return passed;
    }
}

QStringList CptSelectionMonths(const QString& accountingDate)
{
    const QDate accounting = ValueDate(accountingDate);
    QStringList months;
    for (int month = 1; accounting.isValid() && month <= accounting.month(); ++month) {
        QString name = platform::MonthName(month);
        name[0] = name[0].toUpper();
        months << name;
    }
    return months;
}

} // namespace kvb
