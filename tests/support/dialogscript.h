// The scripted dialog service as a test sees it: while one lives, every message box, input box
// and file dialog is answered from its queue, and a question not queued, or an answer left
// unused when it goes, fails the running test.
//
//     kvbtest::DialogScript dialogs;
//     dialogs.AnswerMsgBox(platform::ui::vbYes, "Voulez-vous vraiment");
//     window.command("SAVE");
//
// The test program installs one for the whole run, so that a test that scripts nothing fails on
// any question instead of waiting for a click.
#pragma once

#include "platform/uiservices/scripteddialogs.h"

namespace kvbtest {

class DialogScript : public platform::ui::ScriptedDialogs {
public:
    DialogScript();
    ~DialogScript() override;
    DialogScript(const DialogScript&) = delete;
    DialogScript& operator=(const DialogScript&) = delete;

private:
    platform::ui::ScopedDialogService installed_;
};

} // namespace kvbtest
