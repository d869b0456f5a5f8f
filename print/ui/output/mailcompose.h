// La fenêtre « Envoyer par e-mail » : les destinataires, l'objet et le texte du message.
// The compose dialog of the e-mail output: the user checks or completes the recipients, the
// subject and the text of the message that carries the printed document, then sends it through
// the office's mail account (core/mailsend.h) or gives up.
#pragma once

#include "platform/ui/windows/window.h"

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

    // The message to show: attachment path (any path text), recipients, subject and text.
    void Init(const QString& attachment, const QString& to, const QString& subject, const QString& body);

    // Sends the message; the dialog closes when the server took it and stays open otherwise (the
    // mail routine has told the user why).
    void CommandSend_Click();
    void CommandCancel_Click();

protected:
    void OnLoad() override;

private:
    QString attachment_;
};

// Shows the compose dialog modally on the message; true when it was sent.
bool ComposeAndSendMail(const QString& attachment, const QString& to, const QString& subject, const QString& body);

} // namespace kvb
