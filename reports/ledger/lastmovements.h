// The last movement of each account of a balance over its period: whether the account has a line
// in the period, the date its DATE column shows and, for the aged balance, the date it is aged
// from. Both dates come from the same last lines: the aged balance reads them passing over the
// switch-over lines (DEV 2 and 3), so that the date shown is the one the account was aged by. The
// lines of the ordinary accounts' last entries are read by one query (an account whose last entry
// holds only interest lines walks back by its own); collective accounts and journals, a handful, by
// their own.
#pragma once

#include "platform/db/files/database.h"
#include "reports/selection/periodfigures.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <optional>

namespace kvb {

// The text a last line shows in the DATE column ("DD.MM.YYYY"): its date, or for a carried line
// ("R*...") the date its label names when it names one.
QString LastMovementText(const QString& label, const QDate& date);

// The date a last line ages its account from: its DATE, or for a carry-forward line ("R*…") the
// date its label names in characters 3 to 12, else 3 to 10, when they read as one.
QDate AgedMovementDate(const QString& label, const QDate& date);

class LastMovements {
public:
    struct Options {
        // The date skips back over the interest lines (label holding "414200").
        bool ignoreInterest = false;
        // The aged balance's reading: the switch-over lines (DEV 2 and 3) are passed over.
        bool aged = false;
        // A condition on CPT with its bound values limiting the ordinary accounts read ("" all).
        QString scopeWhere;
        QList<platform::Variant> scopeValues;
    };

    LastMovements() = default;
    LastMovements(platform::db::Database db, const ReportPeriod& period, const Options& options);

    struct Line {
        QDate date;
        QString label;
    };
    // The account's last lines, the last first, back to its last line that is not an interest
    // line when interest lines are ignored; empty when it has no line in the period.
    QList<Line> Of(const ReportAccount& account, const ReportPeriod& period) const;

    // The date text of the last lines, the last first.
    static QString TextOf(const QList<Line>& lastFirst, bool ignoreInterest);
    // The date the last lines age the account from; invalid without lines.
    static QDate AgedDateOf(const QList<Line>& lastFirst, bool ignoreInterest);

private:
    mutable platform::db::Database db_;
    Options options_;
    QHash<qint32, QList<Line>> ordinary_;
};

} // namespace kvb
