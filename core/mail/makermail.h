// The office's messages to the maker: its contact mailbox, the address rule of the e-mail address
// the office gives the maker, and the sending through the office's SMTP account.
#pragma once

#include <QString>

namespace kvb {

// KVB.INI [PARAM] MAIL_EDITEUR; "" while the office has none, and then nothing is sent.
QString MakerMailbox();

// An address ending (capitals compared) with ".COM", ".FR" or ".BE" whose "@" is not its first
// character.
bool IsOfficeAddressForMaker(const QString& address);

struct MakerMailOutcome {
    bool sent = false;
    int errorNumber = 0;
    QString errorText;
};

// SendMailToMaker: one message from the office (its name, parameter 1, and senderAddress) to
// recipient through the office's SMTP account; attachment "" for none. A missing recipient sends
// nothing.
MakerMailOutcome SendMailToMaker(const QString& recipient, const QString& senderAddress, const QString& subject, const QString& attachment,
                                 const QString& body);

} // namespace kvb
