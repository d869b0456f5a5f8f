// The period of an account report: its bounds as the reports apply them, the conditions on ECR
// they make, and the franc to euro conversion movements that the first period after the
// switch-over counts among the earlier movements.
#pragma once

#include "platform/vb/variant/variant.h"

#include <QDate>
#include <QList>
#include <QString>

namespace kvb {

struct ReportPeriod {
    QDate from; // invalid: no lower bound
    QDate to;   // invalid: no upper bound
    // The period starts on the switch-over date: the conversion lines (DEV 2 and 3) count before it.
    bool conversion = false;

    bool HasFrom() const { return from.isValid(); }
    bool HasTo() const { return to.isValid(); }
    bool Limited() const { return HasFrom() || HasTo(); }
    QString FromText() const;
    QString ToText() const;

    // " AND DATE>=? AND DATE<=?" as bounded, and without the conversion lines when they count before.
    QString Condition(QList<platform::Variant>& values, const QString& table = QStringLiteral("ECR")) const;
};

// A from date reading as a date is kept; a to date only when it is before the accounting date
// (parameter 2), a later one being no limit. switchOver is parameter 156.
ReportPeriod ReportPeriodBounds(const QString& fromText, const QString& toText, const QString& accountingDate,
                                const QString& switchOver);

// The report's subtitle after the criteria: " - Du " from, " - Au " to (or the accounting date when
// only a from date), then conversionText when the conversion lines are left out.
QString ReportPeriodSubtitle(const ReportPeriod& period, const QString& accountingDate, const QString& conversionText);

} // namespace kvb
