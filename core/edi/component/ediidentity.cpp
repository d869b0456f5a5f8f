#include "core/edi/component/ediidentity.h"

#include "core/settings/globalsettings.h"
#include "core/settings/programini.h"

namespace kvb {

QString GetEdiSoftwareId()
{
    return ReadProgramParam(QStringLiteral("EDI_MANUFACTURERID"), QStringLiteral("mfu#YCX-HGZ/ABW#L2.96"));
}

QString MapEdiVersion(const QString& version)
{
    if (version == QLatin1String("9.25"))
        return QStringLiteral("11.5");
    if (version == QLatin1String("9.2"))
        return QStringLiteral("11.0");
    if (version == QLatin1String("9.1"))
        return QStringLiteral("10.0");
    return version;
}

QString GetEdiVersionCaption()
{
    const QString caption = QStringLiteral("EDI V") + MapEdiVersion(Settings().EdiVersion)
                            + QStringLiteral(" / VORELI") + QStringLiteral(" /ANF");
    SetEdiVersionLabel(caption);
    return caption;
}

} // namespace kvb
