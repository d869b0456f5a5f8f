/*
 * Answers dialog questions from a queue of replies prepared beforehand. Each dialog method fills
 * in a DialogQuestion and passes it to take, which records it and hands out the first reply only
 * if its kind and expected text fit. Otherwise the failure is reported and the method returns a
 * fallback: the default button for a message box, an empty string for the rest. VerifyAllUsed
 * belongs at the end, once the questions have been asked.
 */
#include "platform/uiservices/scripteddialogs.h"

namespace platform::ui {

namespace {
// The text an expected fragment is looked for in: the prompt, or the title of a file dialog.
const QString& scriptedQuestionText(const DialogQuestion& question)
{
    return question.kind == DialogKind::MsgBox || question.kind == DialogKind::InputBox ? question.prompt
                                                                                         : question.title;
}

QString describeQuestion(const DialogQuestion& question)
{
    // The three texts go in through one arg call, so a "%1" inside a prompt is not taken for a
    // placeholder.
    return QStringLiteral("%1 \"%2\" (title \"%3\")")
        .arg(DialogKindName(question.kind), scriptedQuestionText(question), question.title);
}
} // namespace

QString DialogKindName(DialogKind kind)
{
    switch (kind) {
    case DialogKind::MsgBox:
        return QStringLiteral("MsgBox");
    case DialogKind::InputBox:
        return QStringLiteral("InputBox");
    case DialogKind::OpenFile:
        return QStringLiteral("open-file dialog");
    case DialogKind::SaveFile:
        return QStringLiteral("save-file dialog");
    case DialogKind::Folder:
        return QStringLiteral("folder dialog");
    }
    // Reached only by a value outside the enumeration, as each kind returns above.
    return QString();
}

ScriptedDialogs& ScriptedDialogs::AnswerMsgBox(int answer, const QString& expectedText)
{
    return queue({DialogKind::MsgBox, answer, QString(), expectedText});
}

ScriptedDialogs& ScriptedDialogs::AnswerInputBox(const QString& text, const QString& expectedText)
{
    return queue({DialogKind::InputBox, 0, text, expectedText});
}

ScriptedDialogs& ScriptedDialogs::AnswerOpenFile(const QString& path, const QString& expectedText)
{
    return queue({DialogKind::OpenFile, 0, path, expectedText});
}

ScriptedDialogs& ScriptedDialogs::AnswerSaveFile(const QString& path, const QString& expectedText)
{
    return queue({DialogKind::SaveFile, 0, path, expectedText});
}

ScriptedDialogs& ScriptedDialogs::AnswerFolder(const QString& path, const QString& expectedText)
{
    return queue({DialogKind::Folder, 0, path, expectedText});
}

void ScriptedDialogs::VerifyAllUsed()
{
    // The queue is copied and emptied before the first report, so a hook that throws or touches
    // the queue cannot disturb the loop, and a second call reports nothing again.
    const QList<Reply> unused = replies_;
    replies_.clear();
    for (const Reply& reply : unused) {
        const QString what = reply.kind == DialogKind::MsgBox ? QString::number(reply.answer) : reply.text;
        fail(QStringLiteral("Answer %1 queued for %2 was never asked for").arg(what, DialogKindName(reply.kind)));
    }
}

int ScriptedDialogs::MsgBox(const QString& prompt, int style, const QString& title)
{
    DialogQuestion question;
    question.kind = DialogKind::MsgBox;
    question.prompt = prompt;
    question.title = title;
    question.style = style;
    // The style is read before take, so a style that raises an error is neither recorded as asked
    // nor uses up a reply.
    const MsgBoxLayout layout = ReadMsgBoxStyle(style);
    const std::optional<Reply> reply = take(question);
    if (!reply)
        return layout.defaultAnswer;
    // The reply has already left the queue here, so a wrong answer is used up. vbYes queued for an
    // OK/Cancel box reports a failure and returns vbOK when OK is the default.
    if (!layout.answers.contains(reply->answer)) {
        fail(QStringLiteral("The answer %1 is not a button of %2").arg(reply->answer).arg(describeQuestion(question)));
        return layout.defaultAnswer;
    }
    return reply->answer;
}

QString ScriptedDialogs::InputBox(const QString& prompt, const QString& title, const QString& defaultText)
{
    DialogQuestion question;
    question.kind = DialogKind::InputBox;
    question.prompt = prompt;
    question.title = title;
    question.defaultText = defaultText;
    const std::optional<Reply> reply = take(question);
    // A queued empty text and a missing reply both come back empty, which the caller reads as
    // Cancel; only the second adds a failure.
    return reply ? reply->text : QString();
}

QString ScriptedDialogs::OpenFileName(const FileDialogOptions& options)
{
    DialogQuestion question;
    question.kind = DialogKind::OpenFile;
    question.title = options.title;
    question.file = options;
    const std::optional<Reply> reply = take(question);
    return reply ? reply->text : QString();
}

QString ScriptedDialogs::SaveFileName(const FileDialogOptions& options)
{
    DialogQuestion question;
    question.kind = DialogKind::SaveFile;
    question.title = options.title;
    question.file = options;
    const std::optional<Reply> reply = take(question);
    return reply ? reply->text : QString();
}

QString ScriptedDialogs::BrowseForFolder(const QString& title, const QString& initialFolder)
{
    DialogQuestion question;
    question.kind = DialogKind::Folder;
    question.title = title;
    // The title is stored twice: question.title is what the expected text is matched against,
    // while file shows the options in the same form as for the file dialogs.
    question.file.title = title;
    question.file.initialFolder = initialFolder;
    const std::optional<Reply> reply = take(question);
    return reply ? reply->text : QString();
}

ScriptedDialogs& ScriptedDialogs::queue(Reply reply)
{
    replies_.append(std::move(reply));
    // Returning the object lets a test chain its answers in the order the questions will come.
    return *this;
}

// Only the head of the queue is compared; later replies are not searched. On a mismatch the head
// stays queued: with an InputBox reply waiting, an unplanned MsgBox fails, and the InputBox asked
// next still gets its reply.
std::optional<ScriptedDialogs::Reply> ScriptedDialogs::take(const DialogQuestion& question)
{
    // Recorded before any check, so Asked() also lists the questions that failed.
    asked_.append(question);
    if (replies_.isEmpty()) {
        fail(QStringLiteral("Unexpected %1").arg(describeQuestion(question)));
        return std::nullopt;
    }
    const Reply& next = replies_.first();
    if (next.kind != question.kind) {
        fail(QStringLiteral("Answer queued for %1, but asked %2").arg(DialogKindName(next.kind), describeQuestion(question)));
        return std::nullopt;
    }
    // The match is case-sensitive and may fall anywhere in the text. A reply queued without
    // expected text fits any question of its kind, since an empty string is contained in every
    // string.
    if (!scriptedQuestionText(question).contains(next.expectedText)) {
        fail(QStringLiteral("Answer queued for %1 saying \"%2\", but asked %3")
                 .arg(DialogKindName(next.kind), next.expectedText, describeQuestion(question)));
        return std::nullopt;
    }
    return replies_.takeFirst();
}

void ScriptedDialogs::fail(const QString& failure)
{
    // Stored before the hook runs, so the failure is kept even if the hook throws. Without a hook,
    // Failures() is the only trace.
    failures_.append(failure);
    if (failureHook_)
        failureHook_(failure);
}

} // namespace platform::ui
