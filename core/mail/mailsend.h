// Mail from the office to its correspondents, sent through the office's SMTP account
// (mailsettings.h) with the office's name and address as sender.
#pragma once

#include <QString>

namespace kvb {

// attachments: paths separated by TAB; recipients and copyRecipients: addresses separated by
// ";". With showDialog, or without a recipient, the compose window (mailcomposer.h) shows the
// mail for the user to complete and send, or to give up ("L'envoi de l'e-mail a été abandonné !").
// Without a mail account set up: "Impossible d'ouvrir la session MAPI !". True when the server
// took the message; otherwise a French message tells why and the answer is False.
bool SendMailMapi(const QString& attachments, const QString& recipients, const QString& subject,
                  const QString& body, bool showDialog, const QString& copyRecipients = QString());

} // namespace kvb
