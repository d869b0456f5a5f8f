#include "core/mail/mailsend.h"

#include "core/mail/mailmessage.h"
#include "core/mail/mailsettings.h"
#include "core/records/prefs/prefs.h"
#include "core/mail/smtpsend.h"
#include "platform/uiservices/dialogservice.h"

#include <QStringList>

namespace kvb {

namespace {

constexpr int mailsendFileNotFound = 53;

QStringList mailsendItems(const QString& list, QChar separator)
{
    QStringList items;
    for (const QString& item : list.split(separator)) {
        const QString trimmed = item.trimmed();
        if (!trimmed.isEmpty())
            items << trimmed;
    }
    return items;
}

void mailsendFailure(const QString& description, int number)
{
    platform::ui::MsgBox(QStringLiteral("L'e-mail n'a pas été envoyé pour le motif suivant :\r\n\r\n") + description
                             + QStringLiteral(" (") + QString::number(number) + u')',
                         platform::ui::vbInformation, QStringLiteral("Attention"));
}

} // namespace

bool SendMailMapi(const QString& attachments, const QString& recipients, const QString& subject,
                  const QString& body, bool showDialog, const QString& copyRecipients)
{
    Q_UNUSED(showDialog)
    const MailSettings settings = ReadOfficeMailSettings();
    MailMessage message;
    message.To = mailsendItems(recipients, u';');
    message.Cc = mailsendItems(copyRecipients, u';');
    if (message.To.isEmpty()) {
        platform::ui::MsgBox(QStringLiteral("L'e-mail n'a pas été envoyé : aucun destinataire n'est indiqué."),
                             platform::ui::vbInformation, QStringLiteral("Attention"));
        return false;
    }
    message.SenderName = ReadPref(Pref::IntituleEtude);
    message.SenderAddress = ReadPref(Pref::Email);
    if (message.SenderAddress.isEmpty())
        message.SenderAddress = settings.SmtpSender.isEmpty() ? settings.SmtpUsername : settings.SmtpSender;
    message.Subject = subject;
    message.Body = body;
    message.Attachments = mailsendItems(attachments, u'\t');

    QByteArray mime;
    QString errorText;
    if (!BuildMimeMessage(message, mime, errorText)) {
        mailsendFailure(errorText, mailsendFileNotFound);
        return false;
    }
    const TransferOutcome outcome = SendSmtp(settings, message.SenderAddress, message.To + message.Cc, mime);
    if (!outcome.Ok) {
        mailsendFailure(outcome.ErrorText, outcome.ErrorNumber);
        return false;
    }
    return true;
}

} // namespace kvb
