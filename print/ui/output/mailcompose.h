// The compose dialog "Envoyer par e-mail": the user checks or completes the recipients, the
// subject and the text of a mail (a printed document sent by e-mail, a mail the program prepares
// and shows before it goes), then sends it through the office's mail account (core/mail/mailsend.h)
// or gives up.
#pragma once

#include "core/mail/mailcomposer.h"
#include "platform/ui/windows/window.h"

#include <functional>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace kvb {

class DMailCompose : public platform::ui::Window {
    Q_OBJECT
public:
    DMailCompose();

    QLineEdit* TextTo;      // addresses separated by ";"
    QLineEdit* TextSubject;
    QPlainTextEdit* TextBody;
    QLabel* LabelAttachment; // the attached file's name
    QPushButton* CommandSend;   // "Envoyer"
    QPushButton* CommandCancel; // "Annuler"
    QLabel* res;                // hidden: "1" once the message went out

    // The mail to show; send takes it as the user leaves it.
    void Init(const MailDraft& draft, std::function<bool(const MailDraft&)> send);

    // Sends the mail; the dialog closes when it went out and stays open otherwise (the mail
    // routine has told the user why).
    void CommandSend_Click();
    void CommandCancel_Click();

protected:
    void OnLoad() override;

private:
    MailDraft draft_;
    std::function<bool(const MailDraft&)> send_;
};

// The installed composer: the dialog shown modally on the mail; true when it was sent.
bool ComposeMail(const MailDraft& draft, const std::function<bool(const MailDraft&)>& send);

} // namespace kvb
