// The last movement of every account of an aged balance, read by grouped queries: for each
// account (by NUMCPT) and each journal (by NUMJRL) the last posted line of its last entry, the
// switch-over lines (DEV 2 and 3) passed over, and with the ignore-interest option the last line
// that is not an interest line ("414200" in its label).
#pragma once

#include "platform/db/database.h"
#include "reports/selection/periodfigures.h"

#include <QDate>
#include <QHash>

namespace kvb {

class AgedLastMovements {
public:
    // scopeWhere: a condition on CPT with its bound values limiting the accounts read ("" all).
    AgedLastMovements(platform::db::Database db, const ReportPeriod& period, bool ignoreInterest,
                      const QString& scopeWhere = QString(), const QList<platform::Variant>& scopeValues = {});

    // Invalid when the account has no line.
    QDate Of(const ReportAccount& account) const;

private:
    struct Last {
        QDate date;
        QString label;
    };
    using Lasts = QHash<qint32, Last>;
    static Lasts read(platform::db::Database db, const QString& key, const QString& condition,
                      const QList<platform::Variant>& values);

    QHash<qint32, QDate> accounts_;
    QHash<qint32, QDate> journals_;
};

} // namespace kvb
