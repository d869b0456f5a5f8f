#include "declarations/real/colisrealpurge.h"

#include "core/records/year/maindb.h"
#include "core/records/prefs/prefs.h"

#include <QDate>

namespace kvb {

void PurgeColisRealFromMonth()
{
    const QDate accountingDate = QDate::fromString(ReadPref(Pref::DateComptable).trimmed(), QStringLiteral("dd/MM/yyyy"));
    if (!accountingDate.isValid())
        return;
    const QDate lastDayBefore = QDate(accountingDate.year(), accountingDate.month(), 1).addDays(-1);
    MainDb().Execute(QStringLiteral("DELETE FROM COLISREAL WHERE DATECOLIS>?"), {lastDayBefore});
}

} // namespace kvb
