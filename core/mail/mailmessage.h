// An e-mail as it travels: the sender, the recipients, a subject and a body in any language, and
// attached files, turned into the MIME text an SMTP server takes (UTF-8 throughout, subject and
// names as RFC 2047 encoded words, body and attachments in base64, multipart/mixed when files
// are attached).
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace kvb {

struct MailMessage {
    QString SenderName;
    QString SenderAddress;
    QString Sender; // the Sender header, for mail sent on behalf of someone else; empty: none
    QStringList To;
    QStringList Cc;
    QString Subject;
    QString Body;
    bool BodyIsHtml = false;
    QStringList Attachments; // paths, any path text of the system
};

// A header value as the header may carry it: unchanged when plain ASCII, else RFC 2047 encoded
// words ("=?UTF-8?B?…?=") of at most 75 characters, folded onto continuation lines.
QByteArray EncodeHeaderText(const QString& text);

// The whole message with its headers and CR LF line ends. False, with a French message in
// errorText, when an attachment cannot be read.
bool BuildMimeMessage(const MailMessage& message, QByteArray& mime, QString& errorText);

} // namespace kvb
