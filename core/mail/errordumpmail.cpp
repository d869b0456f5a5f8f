#include "core/mail/errordumpmail.h"

#include "core/mail/mailmessage.h"
#include "core/mail/mailsettings.h"
#include "core/mail/smtpsend.h"

namespace kvb {

bool SendErrorDumpMail(const QString& recipient, const QString& subject, const QString& htmlBody,
                       const QString& sender)
{
    const MailSettings settings = ReadErrorDumpMailSettings();
    MailMessage message;
    message.SenderAddress = settings.SmtpSender;
    message.Sender = sender.trimmed();
    message.To = {recipient.trimmed()};
    message.Subject = subject;
    message.Body = htmlBody;
    message.BodyIsHtml = true;
    QByteArray mime;
    QString errorText;
    return BuildMimeMessage(message, mime, errorText) && SendSmtp(settings, message.SenderAddress, message.To, mime).Ok;
}

} // namespace kvb
