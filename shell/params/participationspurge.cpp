#include "shell/params/participationspurge.h"

#include "core/records/year/maindb.h"
#include "platform/db/statements/transaction.h"

namespace kvb {

void DeleteParticipationsBefore(const platform::Variant& date)
{
    // Both kinds go, or neither: a half purge would leave the dues of the period without their receivables.
    platform::db::RunInTransaction([&date] {
        MainDb().Execute(QStringLiteral("DELETE * FROM PARTAP WHERE NUMJTX IN (SELECT NUM FROM TAXE WHERE [DATE]<?)"),
                         {date});
        MainDb().Execute(QStringLiteral("DELETE * FROM PARTAR WHERE [DATE]<?"), {date});
    });
}

} // namespace kvb
