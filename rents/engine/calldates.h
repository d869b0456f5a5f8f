// The call dates of a lease as the rent runs ask for them: by the lease's NUM, with the lead days
// of the rent settings.
#pragma once

#include <QDate>
#include <QString>

namespace kvb {

// The call date current at date ("DD/MM/YYYY"), the program-wide lease recordset left on the
// lease; "" when the lease is not found or the calendar gives none.
QString GetDateAppelPeriode(qint32 leaseNum, const QDate& date);

// The call date of the period after that of the date text (normalised in place when a date).
QString GetDateAppelSuivante(QString& date, qint32 leaseNum);

} // namespace kvb
