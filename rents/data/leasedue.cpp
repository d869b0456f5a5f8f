#include "rents/data/leasedue.h"

#include "accounts/records/rowvalues.h"
#include "core/leases/leaseperiods.h"

#include <algorithm>

namespace kvb {

QDate LeaseCallDueDate(const platform::db::Recordset& lease)
{
    QDate due = RowDate(lease, "DTAPPEL");
    const int day = RowText(lease, "EXIGIBLE").trimmed().toInt();
    if (due.isValid() && day > 0) {
        due = QDate(due.year(), due.month(), std::min(day, due.daysInMonth()));
        if (RowNumber(lease, "TERME") == 0 && day < 15)
            due = due.addMonths(1);
    }
    return due;
}

QString LeaseCallMonth(const platform::db::Recordset& lease)
{
    QDate call = RowDate(lease, "DTAPPEL");
    if (!call.isValid())
        return QString();
    if (RowNumber(lease, "TERME") == 0)
        call = call.addMonths(1 - GetMoisPeriode(int(RowNumber(lease, "PERIODICITE"))));
    return QStringLiteral("%1").arg(call.month(), 2, 10, QLatin1Char('0'));
}

} // namespace kvb
