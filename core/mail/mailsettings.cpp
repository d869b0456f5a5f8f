#include "core/mail/mailsettings.h"

#include "core/ini/inikeys.h"
#include "platform/os/paths/paths.h"

namespace kvb {

namespace {

MailSettings mailsettingsRead(const QString& section, const MailSettings& defaults)
{
    const QString ini = MailSettingsIniPath();
    auto text = [&](const char* key, const QString& fallback) {
        return ReadIniKey(section, QLatin1String(key), fallback, ini);
    };
    // Ports go up to 65535, past the Integer the system's number reading stops at.
    auto number = [&](const char* key, int fallback) {
        bool ok = false;
        const int value = text(key, QString::number(fallback)).toInt(&ok);
        return ok ? value : fallback;
    };
    MailSettings settings;
    settings.SmtpHost = text("SmtpHost", defaults.SmtpHost);
    settings.SmtpPort = number("SmtpPort", defaults.SmtpPort);
    switch (number("SmtpSecurity", static_cast<int>(defaults.Security))) {
    case 1: settings.Security = SmtpSecurity::Ssl; break;
    case 2: settings.Security = SmtpSecurity::StartTls; break;
    default: settings.Security = SmtpSecurity::None; break;
    }
    settings.SmtpUsername = text("SmtpUsername", defaults.SmtpUsername);
    settings.SmtpPassword = text("SmtpPassword", defaults.SmtpPassword);
    settings.SmtpLoginDomain = text("SmtpLoginDomain", defaults.SmtpLoginDomain);
    settings.SmtpAuthMethod = text("SmtpAuthMethod", defaults.SmtpAuthMethod);
    settings.SmtpSender = text("SmtpSender", defaults.SmtpSender);
    settings.TimeoutSeconds = number("SmtpTimeout", defaults.TimeoutSeconds);
    settings.AllowClearLogin = number("SmtpAllowClearLogin", 0) == 1;
    return settings;
}

} // namespace

QString MailSettingsIniPath()
{
    return platform::MapPath(QStringLiteral("Anx\\ftpcom.ini"));
}

MailSettings ReadOfficeMailSettings()
{
    MailSettings defaults;
    defaults.SmtpHost = QStringLiteral("smtp.talvo.fr");
    defaults.SmtpUsername = QStringLiteral("zud");
    defaults.SmtpPassword = QStringLiteral("qiv");
    return mailsettingsRead(QStringLiteral("EMAIL"), defaults);
}

} // namespace kvb
