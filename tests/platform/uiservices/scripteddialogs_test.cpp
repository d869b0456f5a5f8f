/*
 * Checks the scripted dialog service, which answers message boxes, input boxes and file dialogs
 * from a queue instead of showing them. Answers are queued first and handed out in order, while
 * each question is recorded and a mismatch is kept as a failure text. ScriptedDialogs has to be
 * installed through ScopedDialogService and only collects its failures. DialogScript needs no such
 * step and turns failures into failures of the running test, which the last tests catch with the
 * gtest-spi macro.
 */
#include "platform/uiservices/dialogservice.h"
#include "platform/uiservices/scripteddialogs.h"
#include "tests/support/dialogscript.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace {

namespace ui = platform::ui;

TEST(ScriptedDialogs, AnswersInOrderAndRecordsTheQuestions)
{
    kvbtest::DialogScript dialogs;
    // The optional second argument is a text the question must contain: the prompt for a message
    // box, the title for a file dialog. The queue order must match the order of the calls below.
    dialogs.AnswerMsgBox(ui::vbNo, "sauvegarde journalière")
        .AnswerInputBox("1234")
        .AnswerSaveFile("/tmp/VRT.TXT", "Fichier de virements")
        .AnswerFolder("/srv/kvb");

    EXPECT_EQ(ui::MsgBox("Voulez-vous effectuer la sauvegarde journalière ?", ui::vbYesNo + ui::vbQuestion, "TALVO COMPTA"), ui::vbNo);
    // The scripted "1234" is returned, not the default "0", which is only recorded with the
    // question.
    EXPECT_EQ(ui::InputBox("Numéro CRPCEN", "Saisie", "0"), QStringLiteral("1234"));
    ui::FileDialogOptions save;
    save.title = QStringLiteral("Fichier de virements");
    save.filter = QStringLiteral("Texte (*.txt)|*.txt");
    EXPECT_EQ(ui::Dialogs().SaveFileName(save), QStringLiteral("/tmp/VRT.TXT"));
    EXPECT_EQ(ui::Dialogs().BrowseForFolder("Dossier des données", "/srv"), QStringLiteral("/srv/kvb"));

    const QList<ui::DialogQuestion>& asked = dialogs.Asked();
    // Stops the test if the count is wrong, since the lines below index into the list.
    ASSERT_EQ(asked.size(), 4);
    EXPECT_EQ(asked[0].kind, ui::DialogKind::MsgBox);
    EXPECT_EQ(asked[0].title, QStringLiteral("TALVO COMPTA"));
    EXPECT_EQ(asked[0].style, ui::vbYesNo + ui::vbQuestion);
    EXPECT_EQ(asked[1].kind, ui::DialogKind::InputBox);
    EXPECT_EQ(asked[1].prompt, QStringLiteral("Numéro CRPCEN"));
    EXPECT_EQ(asked[1].defaultText, QStringLiteral("0"));
    EXPECT_EQ(asked[2].file.filter, QStringLiteral("Texte (*.txt)|*.txt"));
    // For a folder question, the starting folder is recorded in the same file options.
    EXPECT_EQ(asked[3].file.initialFolder, QStringLiteral("/srv"));
    EXPECT_TRUE(dialogs.Failures().isEmpty());
}

TEST(ScriptedDialogs, ReportsEveryQuestionItWasNotToldToExpect)
{
    struct Case {
        const char* what;
        std::function<void(ui::ScriptedDialogs&)> script;
        int style;            // of the box then asked
        // A question without a usable answer gets the box's default button: No when
        // vbDefaultButton2 is set on a Yes/No box, otherwise the first button, such as OK or Yes.
        int expectedAnswer;   // what the code under test gets
        const char* failure;  // part of the failure reported
    };
    // In the last case vbRetry is queued for a Yes/No/Cancel box, which has no such button, so the
    // code gets Yes and a failure is noted.
    const Case cases[] = {
        {"nothing queued", [](ui::ScriptedDialogs&) {}, ui::vbYesNo + ui::vbDefaultButton2, ui::vbNo, "Unexpected MsgBox"},
        {"another kind queued", [](ui::ScriptedDialogs& s) { s.AnswerInputBox("x"); }, ui::vbOKCancel, ui::vbOK,
         "queued for InputBox, but asked MsgBox"},
        {"another prompt", [](ui::ScriptedDialogs& s) { s.AnswerMsgBox(ui::vbYes, "clôturer"); }, ui::vbYesNo, ui::vbYes,
         "saying \"clôturer\", but asked"},
        {"an answer the box lacks", [](ui::ScriptedDialogs& s) { s.AnswerMsgBox(ui::vbRetry); }, ui::vbYesNoCancel,
         ui::vbYes, "not a button"},
    };
    for (const Case& c : cases) {
        // The plain class is used here so that the expected failures can be read instead of
        // failing this test.
        ui::ScriptedDialogs dialogs;
        ui::ScopedDialogService installed(dialogs);
        c.script(dialogs);
        EXPECT_EQ(ui::MsgBox("Voulez-vous continuer ?", c.style), c.expectedAnswer) << c.what;
        ASSERT_EQ(dialogs.Failures().size(), 1) << c.what;
        EXPECT_TRUE(dialogs.Failures().first().contains(QString::fromUtf8(c.failure)))
            << c.what << ": " << dialogs.Failures().first().toStdString();
    }
}

TEST(ScriptedDialogs, UnansweredQuestionsGetCancel)
{
    ui::ScriptedDialogs dialogs;
    ui::ScopedDialogService installed(dialogs);
    // Cancel shows up as an empty string, for the input box as for the file dialog.
    EXPECT_EQ(ui::InputBox("Montant"), QString());
    EXPECT_EQ(ui::Dialogs().OpenFileName({}), QString());
    EXPECT_EQ(dialogs.Failures().size(), 2);
}

TEST(ScriptedDialogs, UnusedAnswersAreReported)
{
    // No service is installed, because this test only queues answers and asks nothing.
    ui::ScriptedDialogs dialogs;
    dialogs.AnswerMsgBox(ui::vbOK).AnswerOpenFile("/tmp/a.txt");
    EXPECT_EQ(dialogs.Unused(), 2);
    // Turns each leftover answer into a failure and empties the queue: two unused answers become
    // two failures and none unused.
    dialogs.VerifyAllUsed();
    EXPECT_EQ(dialogs.Unused(), 0);
    ASSERT_EQ(dialogs.Failures().size(), 2);
    EXPECT_TRUE(dialogs.Failures()[1].contains("/tmp/a.txt"));
}

TEST(ScriptedDialogs, InstalledForAScopeOnly)
{
    ui::ScriptedDialogs outer;
    ui::ScopedDialogService outerInstalled(outer);
    {
        ui::ScriptedDialogs inner;
        ui::ScopedDialogService innerInstalled(inner);
        // Addresses are compared, so this checks which object is installed, not merely that it
        // behaves alike.
        EXPECT_EQ(&ui::Dialogs(), &inner);
    }
    // Leaving the block destroys innerInstalled, which puts the previous service back.
    EXPECT_EQ(&ui::Dialogs(), &outer);
}

TEST(DialogScript, UnexpectedQuestionFailsTheTest)
{
    // The macro passes only if the block yields exactly one non-fatal failure containing the given
    // text.
    EXPECT_NONFATAL_FAILURE(
        {
            kvbtest::DialogScript dialogs;
            ui::MsgBox("Voulez-vous quitter ?", ui::vbYesNo);
        },
        "Unexpected MsgBox \"Voulez-vous quitter ?\"");
}

TEST(DialogScript, AnswerLeftUnusedFailsTheTest)
{
    // Nothing is asked here, so the failure can only come when dialogs is destroyed. It must
    // therefore live inside the block, or the failure would arise after the macro has stopped
    // catching.
    EXPECT_NONFATAL_FAILURE(
        {
            kvbtest::DialogScript dialogs;
            dialogs.AnswerMsgBox(ui::vbYes);
        },
        "never asked for");
}

TEST(DialogScript, TestsThatScriptNothingMayAskNothing)
{
    // The test program's own script stands behind every test.
    EXPECT_NONFATAL_FAILURE(ui::MsgBox("Question que personne n'attend"), "Unexpected MsgBox");
}

} // namespace
