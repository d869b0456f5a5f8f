// The report of a program error mailed to the maker through the error-report account
// (mailsettings.h, section ERRORDUMP), without any message to the user.
#pragma once

#include <QString>

namespace kvb {

// An HTML mail from the error-report mailbox to recipient, sender given as the Sender header.
// True when the server took it.
bool SendErrorDumpMail(const QString& recipient, const QString& subject, const QString& htmlBody,
                       const QString& sender);

} // namespace kvb
