// The on-screen dialog service: message boxes with the French captions and the icon, default
// and Escape buttons that the style asks for, the input box, and the file and folder dialogs.
// Each dialog is built by a factory that tests inspect without showing it.
#pragma once

#include "platform/uiservices/dialogservice.h"

#include <memory>

class QAbstractButton;
class QFileDialog;
class QInputDialog;
class QMessageBox;
class QWidget;

namespace platform::ui {

class QtDialogs : public DialogService {
public:
    int MsgBox(const QString& prompt, int style, const QString& title) override;
    QString InputBox(const QString& prompt, const QString& title, const QString& defaultText) override;
    QString OpenFileName(const FileDialogOptions& options) override;
    QString SaveFileName(const FileDialogOptions& options) override;
    QString BrowseForFolder(const QString& title, const QString& initialFolder) override;
};

// Makes the Qt dialogs the program's on-screen dialog service.
void InstallQtDialogs();

// The title of the message and input boxes given none: the program's title once the start-up
// knows its edition, the executable's name until then.
void SetProgramTitle(const QString& title);

// Buttons in VB's order, each carrying its answer. An empty title shows the program's title.
std::unique_ptr<QMessageBox> MakeMessageBox(const QString& prompt, int style, const QString& title,
                                            QWidget* parent = nullptr);
// The answer a button of such a box stands for; 0 for none.
int MessageBoxAnswer(const QAbstractButton* button);

std::unique_ptr<QInputDialog> MakeInputDialog(const QString& prompt, const QString& title,
                                              const QString& defaultText, QWidget* parent = nullptr);

enum class FileDialogKind { Open, Save, Folder };
// A folder dialog takes only the title and the initial folder.
std::unique_ptr<QFileDialog> MakeFileDialog(FileDialogKind kind, const FileDialogOptions& options,
                                            QWidget* parent = nullptr);

} // namespace platform::ui
