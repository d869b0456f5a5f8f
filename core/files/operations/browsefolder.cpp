#include "core/files/operations/browsefolder.h"

#include "platform/os/paths/paths.h"
#include "platform/os/paths/pathtext.h"
#include "platform/uiservices/dialogservice.h"

namespace kvb {

QString BrowseFolder(qintptr ownerWindow, const QString& title)
{
    Q_UNUSED(ownerWindow);
    const QString chosen = platform::ui::Dialogs().BrowseForFolder(title, QString());
    if (chosen.isEmpty())
        return QString();
    return platform::WithoutTrailingBackslash(platform::ToWindowsPath(chosen));
}

} // namespace kvb
