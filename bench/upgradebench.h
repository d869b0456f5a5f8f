// What the upgrade-chain benchmarks share: the program's folders inside the run's own tree, and the
// opener's part without a window.
#pragma once

#include "core/records/year/closemaindb.h"
#include "core/settings/globalsettings.h"
#include "core/settings/programidentity.h"
#include "core/settings/programini.h"
#include "platform/os/paths/paths.h"
#include "platform/os/paths/programfolders.h"
#include "schema/upgrade/chain/upgradehost.h"

#include <QDir>
#include <initializer_list>

namespace kvbbench {

// The folders made under root, then its data, windows, temp and drives folders as the program's, its
// ini in the windows folder and the settings as a fresh start has them.
inline void SetUpProgramTree(const QDir& root, std::initializer_list<const char*> folders)
{
    for (const char* folder : folders)
        root.mkpath(QLatin1String(folder));
    platform::ProgramFolders::setData(root.filePath(QStringLiteral("data")));
    platform::ProgramFolders::setWindows(root.filePath(QStringLiteral("windows")));
    platform::ProgramFolders::setTemp(root.filePath(QStringLiteral("temp")));
    platform::SetDrivesRoot(root.filePath(QStringLiteral("drives")));
    kvb::SetProgramExeName(QStringLiteral("Kvb"));
    kvb::SetProgramIniPath(root.filePath(QStringLiteral("windows/KVB.INI")));
    kvb::ResetGlobalSettings();
}

// The quit asked when a step is missing closes the year, as the opener's does; nothing ends the run.
class QuietUpgradeHost : public kvb::MainDbUpgradeHost {
public:
    QuietUpgradeHost(const QString& path, QString caption) : kvb::MainDbUpgradeHost(path), caption_(std::move(caption)) {}
    int DoQuit(qint16&) override
    {
        kvb::CloseMainDb();
        return -1;
    }
    void EndProgram() override {}
    QString YearCaption() const override { return caption_; }

private:
    QString caption_;
};

} // namespace kvbbench
