// The update installer: started from the folder that holds a received update, beside its archive.
#include "installer/folders/installerfolders.h"
#include "installer/ui/form1.h"
#include "platform/ui/windows/programicon.h"
#include "platform/ui/windows/qtdialogs.h"
#include "print/ui/output/prprogress.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("pontrel"));
    platform::ui::InstallProgramIcon();
    platform::ui::InstallQtDialogs();
    kvb::InstallPrProgress();
    const std::unique_ptr<kvb::Form1> dialog =
        kvb::StartInstaller(kvb::InstallerFolderOf(QApplication::applicationFilePath()), [] { QApplication::quit(); });
    if (!dialog)
        return 0;
    return QApplication::exec();
}
