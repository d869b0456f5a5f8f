#include "core/edi/component/planetesend.h"

#include "core/edi/component/edigateway.h"
#include "core/edi/component/ediidentity.h"
#include "core/files/operations/filecopy.h"
#include "core/ini/inikeys.h"
#include "core/records/prefs/prefs.h"
#include "core/settings/globalsettings.h"
#include "core/settings/knownfolders.h"
#include "platform/os/paths/paths.h"
#include "platform/uiservices/dialogservice.h"
#include "platform/uiservices/msgbox.h"
#include "platform/vb/variant/conversions.h"
#include "platform/vb/format/format.h"

#include <QDir>
#include <QFile>

namespace kvb {

QString PlaneteUniqueId(const QString& stamp)
{
    return platform::Format(platform::Val(ReadPref(Pref::Crpcen)), QStringLiteral("00000")) + stamp;
}

bool SendToPlanete(const PlaneteSending& how, const QString& textFile, const QString& xmlFile, const QString& requestFile,
                   const QString& stamp)
{
    const QString crpcen = platform::Format(platform::Val(ReadPref(Pref::Crpcen)), QStringLiteral("00000"));
    const QString section = QStringLiteral("DEM");
    WriteIniKey(section, QStringLiteral("SOURCE"), xmlFile, requestFile);
    WriteIniKey(section, QStringLiteral("FLOWID"), how.flowId, requestFile);
    WriteIniKey(section, QStringLiteral("MANUFACTURERID"), GetEdiSoftwareId(), requestFile);
    WriteIniKey(section, QStringLiteral("uniqueID"), PlaneteUniqueId(stamp), requestFile);
    WriteIniKey(section, QStringLiteral("id"), how.id, requestFile);
    WriteIniKey(section, QStringLiteral("From"), QStringLiteral("not_") + crpcen, requestFile);
    WriteIniKey(section, QStringLiteral("to"), QStringLiteral("ficen"), requestFile);
    const QString protocol = QStringLiteral("+KVB-WIN/") + Settings().EdiAppId;
    if (RunEdiCommand(how.toXmlVerb + protocol, textFile) == 0)
        return false;
    if (RunEdiCommand(QStringLiteral("PLANETE_SEND") + protocol, requestFile) == 0) {
        platform::ui::MsgBox(QStringLiteral("Le tableau de bord n'a pas pu être envoyé."), platform::ui::vbOKOnly, how.title);
        return false;
    }
    const bool sent = ReadIniKey(QStringLiteral("EXE"), QStringLiteral("EXERESULT"), QString(), requestFile) == QLatin1String("OK");
    if (sent)
        platform::ui::MsgBox(how.sent, platform::ui::vbOKOnly, how.title);
    else
        platform::ui::MsgBox(how.refused + QStringLiteral("\r\n") + ReadIniKey(QStringLiteral("EXE"), QStringLiteral("EXEERR"), QString(), requestFile),
                             platform::ui::vbOKOnly, how.title);
    const QString archive = GetDataFolder() + QStringLiteral("ARCH\\");
    QDir().mkpath(platform::MapPath(archive));
    for (const QString& file : {xmlFile, requestFile}) {
        if (QFile::exists(platform::MapPath(file)))
            CopyFileWhole(file, archive + file.section(u'\\', -1));
    }
    return sent;
}

} // namespace kvb
