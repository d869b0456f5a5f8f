#include "schema/upgrade/steps/worklists.h"

#include "core/files/operations/filetext.h"
#include "platform/os/paths/programfolders.h"
#include "platform/uiservices/dialogservice.h"
#include "platform/uiservices/msgbox.h"
#include "schema/upgrade/log/upgradeerrors.h"
#include "schema/upgrade/chain/upgradeservices.h"

#include <QDir>

namespace kvb {

QString WriteWorkList(const QString& name, const QString& text)
{
    const QString folder = platform::ProgramFolders::work();
    QDir().mkpath(folder);
    const QString path = QDir(folder).filePath(name);
    WriteFileText(text, path);
    return path;
}

void PrintWorkList(const QString& path, const QString& message)
{
    RunIgnored(QStringLiteral("Impression de ") + path, [&] { UpgradePrintTextFile(path); });
    platform::ui::MsgBox(message, platform::ui::vbInformation, QStringLiteral("Attention"));
}

} // namespace kvb
