#include "core/settings/inspectionfolder.h"

#include "core/settings/knownfolders.h"

namespace kvb {

QString AuditFolder()
{
    return GetDataFolder() + QStringLiteral("Inspections\\");
}

QString AuditStateFile()
{
    return AuditFolder() + QStringLiteral("ARRETE.TXT");
}

} // namespace kvb
