// Writes keys of the mail accounts of "Anx\ftpcom.ini", and points an account at a loopback test
// server with a short time-out.
#pragma once

#include "core/mail/mailsettings.h"
#include "platform/os/ini/inifile.h"

#include <QDir>
#include <QFileInfo>

namespace kvbtest {

inline void WriteMailKey(const QString& section, const char* key, const QString& value)
{
    const QString ini = kvb::MailSettingsIniPath();
    QDir().mkpath(QFileInfo(ini).absolutePath());
    platform::WritePrivateProfileString(section, QLatin1String(key), value, ini);
}

// The office's mail settings as the first start makes them, in the data folder of the test.
inline void InstallOfficeMailSettings()
{
    kvb::InstallMailSettings(QFileInfo(kvb::MailSettingsIniPath()).absoluteDir().absoluteFilePath(QStringLiteral("..")));
}

// The office's mail settings, then its server on the loopback.
inline void PointMailAt(const QString& section, int port)
{
    InstallOfficeMailSettings();
    WriteMailKey(section, "SmtpHost", QStringLiteral("127.0.0.1"));
    WriteMailKey(section, "SmtpPort", QString::number(port));
    WriteMailKey(section, "SmtpTimeout", QStringLiteral("10"));
    WriteMailKey(section, "SmtpSecurity", QStringLiteral("0"));
    // The loopback server speaks no TLS: the tests allow the log-in in clear, explicitly.
    WriteMailKey(section, "SmtpAllowClearLogin", QStringLiteral("1"));
}

} // namespace kvbtest
