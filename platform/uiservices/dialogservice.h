// The one way every message box, input box and file or folder dialog of the system is asked.
// On screen the Qt dialogs answer; in tests a scripted service answers what the test queued, so
// a window can be driven to the end without anyone at the screen.
#pragma once

#include "platform/uiservices/msgbox.h"

#include <QString>

namespace platform::ui {

// What the common dialog is given before an open or save dialog.
struct FileDialogOptions {
    QString title;
    QString filter; // VB's form: "Texte (*.txt)|*.txt|Tous (*.*)|*.*"
    QString initialFolder;
    QString defaultExtension; // without the dot, added to a name typed without one
    QString fileName;         // proposed name
    bool overwritePrompt = false; // the save dialog asks before replacing a file
    bool multiSelect = false;     // the open dialog takes several files: their paths come back separated by TAB
};

class DialogService {
public:
    virtual ~DialogService() = default;

    // style: buttons + icon + default button (msgbox.h); answers vbOK, vbCancel, ...
    virtual int MsgBox(const QString& prompt, int style, const QString& title) = 0;
    // The typed text; "" when cancelled.
    virtual QString InputBox(const QString& prompt, const QString& title, const QString& defaultText) = 0;
    // The chosen path; "" when cancelled.
    virtual QString OpenFileName(const FileDialogOptions& options) = 0;
    virtual QString SaveFileName(const FileDialogOptions& options) = 0;
    virtual QString BrowseForFolder(const QString& title, const QString& initialFolder) = 0;
};

// The service in use: the on-screen one unless another is installed for a scope.
DialogService& Dialogs();

// The on-screen service, which the windows library provides and each program installs at start-up
// (InstallQtDialogs); the routines that ask questions know only this interface.
void SetOnScreenDialogs(DialogService* service);

// Installs a service for a scope, then puts back the one before.
class ScopedDialogService {
public:
    explicit ScopedDialogService(DialogService& service);
    ~ScopedDialogService();
    ScopedDialogService(const ScopedDialogService&) = delete;
    ScopedDialogService& operator=(const ScopedDialogService&) = delete;

private:
    DialogService* previous_;
};

// The calls as the system's code writes them.
int MsgBox(const QString& prompt, int style = vbOKOnly, const QString& title = QString());
QString InputBox(const QString& prompt, const QString& title = QString(), const QString& defaultText = QString());

} // namespace platform::ui
