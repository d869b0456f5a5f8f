// Mail from the office to its correspondents, sent through the office's SMTP account
// (mailsettings.h) with the office's name and address as sender.
#pragma once

#include <QString>

namespace kvb {

// attachments: paths separated by TAB; recipients and copyRecipients: addresses separated by
// ";". True when the server took the message; otherwise a French message tells why and the
// answer is False. showDialog is accepted for the callers' sake: no mail client is driven, so
// the message always goes out as given.
bool SendMailMapi(const QString& attachments, const QString& recipients, const QString& subject,
                  const QString& body, bool showDialog, const QString& copyRecipients = QString());

} // namespace kvb
