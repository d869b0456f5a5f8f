#include "platform/ui/dialogservice.h"

#include "platform/ui/qtdialogs.h"

namespace platform::ui {

namespace {
DialogService*& installedDialogService()
{
    static DialogService* installed = nullptr;
    return installed;
}
} // namespace

DialogService& Dialogs()
{
    if (DialogService* installed = installedDialogService())
        return *installed;
    static QtDialogs onScreen;
    return onScreen;
}

ScopedDialogService::ScopedDialogService(DialogService& service) : previous_(installedDialogService())
{
    installedDialogService() = &service;
}

ScopedDialogService::~ScopedDialogService()
{
    installedDialogService() = previous_;
}

int MsgBox(const QString& prompt, int style, const QString& title)
{
    return Dialogs().MsgBox(prompt, style, title);
}

QString InputBox(const QString& prompt, const QString& title, const QString& defaultText)
{
    return Dialogs().InputBox(prompt, title, defaultText);
}

} // namespace platform::ui
