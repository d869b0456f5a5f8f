#include "demo/demoquiet.h"

#include "core/files/progress/progresswindow.h"
#include "platform/vb/variant/error.h"

namespace kvb {

namespace {

[[noreturn]] void demoquietRefuse(const QString& title, const QString& prompt)
{
    platform::Raise(3146, QStringLiteral("Démonstration : ") + title + QStringLiteral(" : ") + prompt);
}

} // namespace

DemoQuiet::DemoQuiet() : dialogs_(*this), progress_(InstalledProgressWindow())
{
    InstallProgressWindow(nullptr);
}

DemoQuiet::~DemoQuiet()
{
    InstallProgressWindow(progress_);
}

int DemoQuiet::MsgBox(const QString& prompt, int /*style*/, const QString& title)
{
    demoquietRefuse(title, prompt);
}

QString DemoQuiet::InputBox(const QString& prompt, const QString& title, const QString& /*defaultText*/)
{
    demoquietRefuse(title, prompt);
}

QString DemoQuiet::OpenFileName(const platform::ui::FileDialogOptions& options)
{
    demoquietRefuse(options.title, options.fileName);
}

QString DemoQuiet::SaveFileName(const platform::ui::FileDialogOptions& options)
{
    demoquietRefuse(options.title, options.fileName);
}

QString DemoQuiet::BrowseForFolder(const QString& title, const QString& initialFolder)
{
    demoquietRefuse(title, initialFolder);
}

} // namespace kvb
