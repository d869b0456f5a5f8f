#include "shell/params/participationspurge.h"

#include "core/records/year/maindb.h"

namespace kvb {

void DeleteParticipationsBefore(const platform::Variant& date)
{
    MainDb().Execute(QStringLiteral("DELETE * FROM PARTAP WHERE NUMJTX IN (SELECT NUM FROM TAXE WHERE [DATE]<?)"), {date});
    MainDb().Execute(QStringLiteral("DELETE * FROM PARTAR WHERE [DATE]<?"), {date});
}

} // namespace kvb
