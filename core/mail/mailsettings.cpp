#include "core/mail/mailsettings.h"

#include "core/files/shippedfiles.h"
#include "core/ini/inikeys.h"
#include "platform/os/ini/inidocument.h"
#include "platform/os/ini/inifile.h"
#include "platform/os/paths/paths.h"

#include <QFile>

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

bool InstallMailSettings(const QString& dataFolder)
{
    const QString name = QStringLiteral("ftpcom.ini");
    const QString resources = QStringLiteral(":/mail/");
    if (!InstallShippedFiles(dataFolder, QStringLiteral("Anx"), resources, {name}))
        return false;
    QFile file(resources + name);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const platform::IniDocument shipped = platform::IniDocument::parse(QString::fromLatin1(file.readAll()));
    const QString office = platform::MapPath(name, platform::MapPath(QStringLiteral("Anx"), dataFolder));
    const QString section = QStringLiteral("EMAIL");
    // A key the office has, even emptied, is its own choice.
    QStringList own = platform::GetPrivateProfileKeys(section, office);
    for (QString& key : own)
        key = key.toUpper();
    for (const QString& key : shipped.keys(section)) {
        if (!own.contains(key.toUpper()))
            WriteIniKey(section, key, shipped.value(section, key).value_or(QString()), office);
    }
    return true;
}

MailSettings ReadOfficeMailSettings()
{
    return mailsettingsRead(QStringLiteral("EMAIL"), MailSettings{});
}

} // namespace kvb
