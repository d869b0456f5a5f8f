/*
 * Runs the update check through the tool that was installed, and answers False when there is none.
 * InstallMakerUpdateTool has to be called before CheckForUpdate, which gathers the program's
 * stamp, the download folder and the Crpcen parameter and passes them on with the method name of
 * the mode.
 */
#include "shell/update/updatecheck.h"

#include "core/records/prefs/prefs.h"
#include "core/settings/knownfolders.h"
#include "core/settings/programidentity.h"
#include "platform/os/paths/paths.h"

#include <QDir>
#include <QFileInfo>
#include <exception>

namespace kvb {

namespace {

MakerUpdateTool*& updatecheckTool()
{
    // The pointer is not owned and never deleted here, so the tool must outlive the checks made
    // with it.
    static MakerUpdateTool* tool = nullptr;
    return tool;
}

} // namespace

void InstallMakerUpdateTool(MakerUpdateTool* tool)
{
    updatecheckTool() = tool;
}

QString UpdateCheckMethod(int mode)
{
    switch (mode) {
    case 1:
        return QStringLiteral("CheckFTPUpdateWEXKVBMAJ");
    case 2:
        return QStringLiteral("CheckFTPUpdateWEXKVBMAJ_URGENTE_GENERALE");
    case 3:
        return QStringLiteral("CheckFTPUpdateWEXKVBMAJ_URGENTE_UNITAIRE");
    default:
        return QStringLiteral("CheckFTPUpdateWEXDAP");
    }
}

bool CheckForUpdate(int mode)
{
    MakerUpdateTool* tool = updatecheckTool();
    if (tool == nullptr)
        return false;
    try {
        QString stamp = QFileInfo(platform::MapPath(ProgramExePath())).lastModified().toString(QStringLiteral("yyyyMMdd HH:mm"));
        QString dataFolder = GetDataFolder();
        // Without its last backslash "D:\Data\" gives "D:\Data-SAV\WEXKVBMAJ\"; with it, "-SAV"
        // would become a folder inside the data folder.
        if (dataFolder.endsWith(QLatin1Char('\\')))
            dataFolder.chop(1);
        QString downloads = dataFolder + QStringLiteral("-SAV\\WEXKVBMAJ\\");
        QDir().mkpath(platform::MapPath(downloads));
        return tool->Check(UpdateCheckMethod(mode), downloads, stamp, ReadPref(Pref::Crpcen));
    } catch (const std::exception&) {
        return false;
    }
}

bool CheckMajUnlessKvbc(int mode)
{
    // On the consultation post the tool is not called and the download folder is not created.
    return !IsConsultationPost() && CheckForUpdate(mode);
}

} // namespace kvb
