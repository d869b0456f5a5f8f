#include "schema/upgrade/steps/currencymarks.h"

#include "core/records/year/maindb.h"
#include "platform/vb/variant/conversions.h"
#include "schema/upgrade/chain/upgradestepkit.h"

namespace kvb {

namespace {

const QString& currencymarksNotMarked()
{
    static const QString text = QStringLiteral(" AND (DEV<>? OR DEV=NULL)");
    return text;
}

} // namespace

void MarkCurrencyByLabel(int target, const QStringList& patterns)
{
    QStringList tests;
    QList<platform::Variant> parameters;
    for (const QString& pattern : patterns) {
        tests.append(QStringLiteral("LIBELLE LIKE ?"));
        parameters.append(pattern);
    }
    parameters.append(target);
    MainDb().Execute(QStringLiteral("UPDATE ECR SET DEV=") + QString::number(target) + QStringLiteral(" WHERE (")
                         + tests.join(QStringLiteral(" OR ")) + QLatin1Char(')') + currencymarksNotMarked(),
                     parameters);
}

void MarkCurrencyByDate(bool after)
{
    const platform::Variant switchDate = platform::CDate(PrefText(156));
    const int target = after ? 0 : 1;
    MainDb().Execute(QStringLiteral("UPDATE ECR SET DEV=") + QString::number(target) + QStringLiteral(" WHERE [DATE]")
                         + (after ? QLatin1Char('>') : QLatin1Char('<')) + QStringLiteral("?") + currencymarksNotMarked(),
                     {switchDate, target});
}

void SetDevEcr()
{
    MarkCurrencyByDate(true);
    MarkCurrencyByDate(false);
    MarkCurrencyByLabel(2, {u"SOLDE CREDITEUR EN FRANCS*"_qs, u"SOLDE DEBITEUR EN FRANCS*"_qs});
    MarkCurrencyByLabel(3, {u"REPRISE SOLDE CREDITEUR EN EUROS*"_qs, u"REPRISE SOLDE DEBITEUR EN EUROS*"_qs});
    MarkCurrencyByLabel(2, {u"SOLDE CREDITEUR EN FRF*"_qs, u"SOLDE DEBITEUR EN FRF*"_qs});
    MarkCurrencyByLabel(3, {u"REPRISE SOLDE CREDITEUR EN EUR*"_qs, u"REPRISE SOLDE DEBITEUR EN EUR*"_qs});
    MarkCurrencyByLabel(3, {u"REPRISE SOLDE PROPRIETAIRE EN EUROS*"_qs});
}

void FixDevise2003Once()
{
    if (OfficeRepairApplies(131, OfficeMatch::Equals) && AccountingYearIs(QStringLiteral("2003"))
        && !PrefText(156).isEmpty())
        SetDevEcr();
}

} // namespace kvb
