// Where the program's outgoing mail goes: the SMTP server, its port and security, and the account
// used to log in, read from "Anx\ftpcom.ini" of the data folder. Section EMAIL holds the office's
// mail account (mail to correspondents and to the maker); section ERRORDUMP the account the error
// reports go out by. Passwords are settings like the others but are never logged or shown.
#pragma once

#include <QString>

namespace kvb {

enum class SmtpSecurity {
    None,     // STARTTLS when the server offers it; a log-in only over TLS unless allowed in clear
    Ssl,      // TLS from the first byte (smtps, usually port 465)
    StartTls, // plain connection upgraded by STARTTLS, which must succeed
};

struct MailSettings {
    QString SmtpHost;
    int SmtpPort = 25;
    SmtpSecurity Security = SmtpSecurity::None;
    QString SmtpUsername;
    QString SmtpPassword;
    QString SmtpLoginDomain; // prefixed to the user name as "domain\user" when given
    QString SmtpAuthMethod;  // "LOGIN", "PLAIN", "CRAM-MD5"…; empty lets the server choose
    QString SmtpSender;      // the envelope sender when the caller gives none
    int TimeoutSeconds = 60; // for the whole exchange with the server
    bool AllowClearLogin = false; // the password may go over a connection that is not encrypted
};

// "Anx\ftpcom.ini" of the data folder.
QString MailSettingsIniPath();

// The account the program comes with (the maker's server and its log-in) is a setting like the
// others: the EMAIL keys of the shipped "ftpcom.ini" that the office's file lacks are written into it
// (the file made when missing); the office's own keys stay. dataFolder: a native folder. False when
// the file could not be written.
bool InstallMailSettings(const QString& dataFolder);

// Section EMAIL: keys SmtpHost, SmtpPort, SmtpSecurity ("0" none, "1" SSL, "2" STARTTLS),
// SmtpUsername, SmtpPassword, SmtpLoginDomain, SmtpAuthMethod, SmtpSender, SmtpTimeout, and
// SmtpAllowClearLogin ("1" lets the password go out in clear to a server without STARTTLS).
MailSettings ReadOfficeMailSettings();

} // namespace kvb
