#include "core/mail/mailsend.h"

#include "core/mail/mailcomposer.h"
#include "core/mail/mailmessage.h"
#include "core/mail/mailsettings.h"
#include "core/records/prefs/prefs.h"
#include "core/mail/smtpsend.h"
#include "core/settings/globalsettings.h"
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

// The mail sent as it stands; false once the user was told why it was not.
bool mailsendSend(const MailSettings& settings, const MailDraft& draft)
{
    MailMessage message;
    message.To = mailsendItems(draft.To, u';');
    message.Cc = mailsendItems(draft.Cc, u';');
    if (message.To.isEmpty()) {
        platform::ui::MsgBox(QStringLiteral("L'e-mail n'a pas été envoyé : aucun destinataire n'est indiqué."),
                             platform::ui::vbInformation, QStringLiteral("Attention"));
        return false;
    }
    message.SenderName = ReadPref(Pref::IntituleEtude);
    message.SenderAddress = ReadPref(Pref::Email);
    if (message.SenderAddress.isEmpty())
        message.SenderAddress = settings.SmtpSender.isEmpty() ? settings.SmtpUsername : settings.SmtpSender;
    message.Subject = draft.Subject;
    message.Body = draft.Body;
    message.Attachments = mailsendItems(draft.Attachments, u'\t');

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

} // namespace

bool SendMailMapi(const QString& attachments, const QString& recipients, const QString& subject,
                  const QString& body, bool showDialog, const QString& copyRecipients)
{
    const MailSettings settings = ReadOfficeMailSettings();
    // The office's mail account is the session the mail goes out by.
    if (settings.SmtpHost.trimmed().isEmpty()) {
        platform::ui::MsgBox(QStringLiteral("Impossible d'ouvrir la session MAPI !"), platform::ui::vbInformation, Settings().ProgramTitle);
        return false;
    }
    const MailDraft draft{recipients, copyRecipients, subject, body, attachments};
    const auto send = [&settings](const MailDraft& mail) { return mailsendSend(settings, mail); };
    const MailComposer& composer = InstalledMailComposer();
    if (!composer || (!showDialog && !mailsendItems(recipients, u';').isEmpty()))
        return send(draft);
    if (composer(draft, send))
        return true;
    platform::ui::MsgBox(QStringLiteral("L'envoi de l'e-mail a été abandonné !"), platform::ui::vbInformation, QStringLiteral("Attention"));
    return false;
}

} // namespace kvb
