// The window in which the user reviews a mail before it goes, as a mail client's compose window
// would show it: installed by the print windows at start-up. It stands in for the address book
// too, where the caller names no recipient.
#pragma once

#include <QString>

#include <functional>

namespace kvb {

// A mail as the user sees it: addresses separated by ";", attachments by TAB.
struct MailDraft {
    QString To;
    QString Cc;
    QString Subject;
    QString Body;
    QString Attachments;
};

// Shows draft; "Envoyer" hands the mail as the user left it to send, which answers true when it
// went out (the window then closes) and false after telling why (the window stays). True when
// the mail was sent, false when the user gave up.
using MailComposer = std::function<bool(const MailDraft& draft, const std::function<bool(const MailDraft&)>& send)>;

void InstallMailComposer(MailComposer composer);
// Empty while none is installed.
const MailComposer& InstalledMailComposer();

} // namespace kvb
