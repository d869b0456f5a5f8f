// The last movement of each account of a balance over its period: whether the account has a line
// in the period and the date its DATE column shows. The lines of every ordinary account are read
// by one query ordered from the last; collective accounts and journals, a handful, by their own.
#pragma once

#include "platform/db/database.h"
#include "reports/selection/periodfigures.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <optional>

namespace kvb {

// The text a last line shows in the DATE column ("DD.MM.YYYY"): its date, or for a carried line
// ("R*...") the date its label names when it names one.
QString LastMovementText(const QString& label, const QDate& date);

class LastMovements {
public:
    LastMovements() = default;
    // ignoreInterest: the date shown skips back over the interest lines (label holding "414200").
    LastMovements(platform::db::Database db, const ReportPeriod& period, bool ignoreInterest);

    // The date text of the account's last lines; nothing when it has no line in the period.
    std::optional<QString> Text(const ReportAccount& account, const ReportPeriod& period) const;

    struct Line {
        QDate date;
        QString label;
    };
    // The date text of the last lines, the last first.
    static QString TextOf(const QList<Line>& lastFirst, bool ignoreInterest);

private:
    QList<Line> linesOf(const ReportAccount& account, const ReportPeriod& period) const;

    mutable platform::db::Database db_;
    bool ignoreInterest_ = false;
    QHash<qint32, QList<Line>> ordinary_;
};

} // namespace kvb
