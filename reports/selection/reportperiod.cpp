#include "reports/selection/reportperiod.h"

#include "accounts/records/rowvalues.h"

namespace kvb {

namespace {

QString reportperiodText(const QDate& date)
{
    return date.isValid() ? date.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

} // namespace

QString ReportPeriod::FromText() const
{
    return reportperiodText(from);
}

QString ReportPeriod::ToText() const
{
    return reportperiodText(to);
}

QString ReportPeriod::Condition(QList<platform::Variant>& values, const QString& table) const
{
    QString sql;
    if (HasFrom()) {
        sql += QStringLiteral(" AND ") + table + QStringLiteral(".DATE>=?");
        values.append(from);
    }
    if (HasTo()) {
        sql += QStringLiteral(" AND ") + table + QStringLiteral(".DATE<=?");
        values.append(to);
    }
    if (conversion)
        sql += QStringLiteral(" AND (") + table + QStringLiteral(".DEV IS NULL OR (") + table + QStringLiteral(".DEV<>2 AND ")
               + table + QStringLiteral(".DEV<>3))");
    return sql;
}

ReportPeriod ReportPeriodBounds(const QString& fromText, const QString& toText, const QString& accountingDate,
                                const QString& switchOver)
{
    ReportPeriod period;
    period.from = ValueDate(fromText.trimmed());
    const QDate to = ValueDate(toText.trimmed());
    const QDate accounting = ValueDate(accountingDate);
    if (to.isValid() && accounting.isValid() && to < accounting)
        period.to = to;
    period.conversion = period.HasFrom() && !switchOver.isEmpty() && switchOver == period.FromText()
                        && !switchOver.startsWith(QStringLiteral("01/01"));
    return period;
}

QString ReportPeriodSubtitle(const ReportPeriod& period, const QString& accountingDate, const QString& conversionText)
{
    QString text;
    if (period.HasFrom())
        text += QStringLiteral(" - Du ") + period.FromText();
    if (period.HasTo())
        text += QStringLiteral(" - Au ") + period.ToText();
    else if (period.HasFrom())
        text += QStringLiteral(" - Au ") + reportperiodText(ValueDate(accountingDate));
    if (period.conversion)
        text += conversionText;
    return text;
}

} // namespace kvb
