// The dialog service of tests: it answers the questions a test queued, in order, records every
// question asked, and reports as a failure any question it was not told to expect (none queued,
// another kind, a text that does not match, an answer the box does not offer) and any answer
// left unused. A failure goes to the failure hook (a test framework's failure) and is kept in
// Failures(); the question then gets what Enter or Cancel would give, so the code under test
// can run on.
#pragma once

#include "platform/uiservices/dialogservice.h"

#include <QList>
#include <QStringList>
#include <functional>
#include <optional>

namespace platform::ui {

enum class DialogKind { MsgBox, InputBox, OpenFile, SaveFile, Folder };

struct DialogQuestion {
    DialogKind kind = DialogKind::MsgBox;
    QString prompt; // empty for file and folder dialogs
    QString title;
    int style = 0;       // message boxes
    QString defaultText; // input boxes
    FileDialogOptions file; // file and folder dialogs (title and folder only for folders)
};

// Tests alone, and benchmarks: the program asks its questions on screen.
class ScriptedDialogs : public DialogService {
public:
    using FailureHook = std::function<void(const QString& failure)>;

    // expectedText, when given, must occur in the prompt (the title for file and folder dialogs).
    ScriptedDialogs& AnswerMsgBox(int answer, const QString& expectedText = QString());
    // "" answers as Cancel does.
    ScriptedDialogs& AnswerInputBox(const QString& text, const QString& expectedText = QString());
    ScriptedDialogs& AnswerOpenFile(const QString& path, const QString& expectedText = QString());
    ScriptedDialogs& AnswerSaveFile(const QString& path, const QString& expectedText = QString());
    ScriptedDialogs& AnswerFolder(const QString& path, const QString& expectedText = QString());

    const QList<DialogQuestion>& Asked() const { return asked_; }
    const QStringList& Failures() const { return failures_; }
    qsizetype Unused() const { return replies_.size(); }

    // Reports each answer still queued as a failure, then forgets them.
    void VerifyAllUsed();
    void SetFailureHook(FailureHook hook) { failureHook_ = std::move(hook); }

    int MsgBox(const QString& prompt, int style, const QString& title) override;
    QString InputBox(const QString& prompt, const QString& title, const QString& defaultText) override;
    QString OpenFileName(const FileDialogOptions& options) override;
    QString SaveFileName(const FileDialogOptions& options) override;
    QString BrowseForFolder(const QString& title, const QString& initialFolder) override;

private:
    struct Reply {
        DialogKind kind;
        int answer = 0;
        QString text;
        QString expectedText;
    };

    ScriptedDialogs& queue(Reply reply);
    // The reply queued for this question, or nullopt after reporting why there is none.
    std::optional<Reply> take(const DialogQuestion& question);
    void fail(const QString& failure);

    QList<Reply> replies_;
    QList<DialogQuestion> asked_;
    QStringList failures_;
    FailureHook failureHook_;
};

QString DialogKindName(DialogKind kind);

} // namespace platform::ui
