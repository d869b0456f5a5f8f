#include "shell/ui/startup/makermessageshostshell.h"

#include "core/settings/programidentity.h"
#include "platform/ui/windows/forms.h"
#include "platform/ui/windows/window.h"
#include "shell/startup/productfolders.h"
#include "shell/ui/dialogs/fmsg.h"
#include "shell/startup/startupstate.h"

namespace kvb {

QStringList MakerMessagesHostShell::MessageFolders()
{
    QStringList folders;
    for (const ProductFolder& product : ProductFolders())
        folders << product.Folder;
    return folders;
}

int MakerMessagesHostShell::VisibleWindowsBesideBackground()
{
    int count = 0;
    for (const platform::ui::Window* window : platform::ui::Forms()) {
        if (window->isVisible() && window->Name() != QLatin1String("frmBackground"))
            ++count;
    }
    return count;
}

void MakerMessagesHostShell::ShowMessageWindow()
{
    ShowMakerMessagesWindow(true);
}

QString MakerMessagesHostShell::ProgramVersion()
{
    return ProgramVersionText;
}

void InstallShellMakerMessagesHost()
{
    static MakerMessagesHostShell host;
    InstallMakerMessagesHost(&host);
}

} // namespace kvb
