/*
 * Holds two program-wide service pointers and sends each question to the one that applies: the
 * scoped service first, then the on-screen one. The free functions look it up through Dialogs() at
 * each call, so a change of service takes effect at the next question. Neither pointer owns its
 * service.
 */
#include "platform/uiservices/dialogservice.h"

#include <stdexcept>

namespace platform::ui {

namespace {
DialogService*& installedDialogService()
{
    static DialogService* installed = nullptr;
    return installed;
}

DialogService*& onScreenDialogService()
{
    static DialogService* onScreen = nullptr;
    return onScreen;
}
} // namespace

DialogService& Dialogs()
{
    if (DialogService* installed = installedDialogService())
        return *installed;
    if (DialogService* onScreen = onScreenDialogService())
        return *onScreen;
    // A program that asks a question must have installed its on-screen dialogs at start-up.
    throw std::logic_error("no dialog service installed");
}

void SetOnScreenDialogs(DialogService* service)
{
    onScreenDialogService() = service;
}

// Nested scopes must end in the reverse order of their creation, since each puts back the pointer
// it found. The service must outlive its scope.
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
