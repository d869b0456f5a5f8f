// The follow-up of dormant client accounts.
#include "schema/upgrade/steps/conversionroutines.h"

#include "core/records/year/maindb.h"
#include "schema/upgrade/log/upgradeerrors.h"
#include "schema/upgrade/chain/upgradestructure.h"

namespace kvb {

void CreateVoreliStructure()
{
    ApplySchemaRoutine(MainDb(), QStringLiteral("CreateVoreliStructure"));
    ExecIgnored(MainDb(), QStringLiteral("UPDATE CPT SET LIB='CLIENTS SUR COMPTE DO' WHERE NCPT='41190000'"));
    ExecIgnored(MainDb(), QStringLiteral("UPDATE CPT SET ANC_REFCDC='' WHERE ANC_REFCDC=NULL"));
}

} // namespace kvb
