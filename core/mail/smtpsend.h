// Hands a built message to the SMTP server of the mail settings: log-in when a user name is set,
// the envelope sender and recipients, then the message, within the settings' time-out.
#pragma once

#include "core/mail/curltransfer.h"
#include "core/mail/mailsettings.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace kvb {

TransferOutcome SendSmtp(const MailSettings& settings, const QString& sender, const QStringList& recipients,
                         const QByteArray& mime);

} // namespace kvb
