/*
 * Sends one small mail over SMTP to a loopback server and checks when the password may travel
 * unencrypted. The settings are built in memory, so no file or data folder is involved. Each case
 * says what the server offers and what the settings allow, then whether the mail must arrive and
 * whether a log-in must be seen.
 */
#include "core/mail/smtpsend.h"

#include "tests/support/loopbackserver.h"

#include <gtest/gtest.h>

namespace {

kvb::MailSettings smtpsendTestSettings(int port, const QString& user, bool allowClearLogin)
{
    kvb::MailSettings settings;
    settings.SmtpHost = QStringLiteral("127.0.0.1");
    settings.SmtpPort = port;
    settings.SmtpUsername = user;
    settings.SmtpPassword = QStringLiteral("secret");
    settings.TimeoutSeconds = 10;
    settings.AllowClearLogin = allowClearLogin;
    return settings;
}

// The first three flags are the conditions, the last two the expected result. The cases are filled
// in by position, so the order of the fields matters.
struct SmtpClearCase {
    const char* name;
    bool offersStartTls;
    bool login;
    bool allowClearLogin;
    bool delivered;
    bool authSeen;
};

class SmtpClearTextTest : public ::testing::TestWithParam<SmtpClearCase> {};

// Plain SMTP settings (the default): STARTTLS is asked for whenever the server offers it, and the
// password never goes out in clear unless the settings say so.
TEST_P(SmtpClearTextTest, PasswordNeverGoesOutInClearUnlessAllowed)
{
    const SmtpClearCase& c = GetParam();
    // The server offers a log-in in every case, so when AUTH is missing it is the client that held
    // it back.
    kvbtest::SmtpTestServer server(/*withAuth=*/true, c.offersStartTls);
    const kvb::TransferOutcome outcome =
        kvb::SendSmtp(smtpsendTestSettings(server.port(), c.login ? QStringLiteral("etude") : QString(),
                                           c.allowClearLogin),
                      QStringLiteral("etude@exemple.fr"), {QStringLiteral("client@exemple.fr")}, "Subject: x\r\n\r\nx\r\n");
    const kvbtest::SmtpSession& session = server.session();
    EXPECT_EQ(outcome.Ok, c.delivered) << outcome.ErrorText.toStdString();
    EXPECT_EQ(session.commands.contains("AUTH"), c.authSeen);
    EXPECT_EQ(!session.auth.isEmpty(), c.authSeen);
    if (c.offersStartTls)
        EXPECT_TRUE(session.commands.contains("STARTTLS"));
    if (!c.delivered && c.login)
        EXPECT_EQ(outcome.ErrorText, QStringLiteral("Le serveur d'envoi (SMTP) n'offre pas de connexion chiffrée "
                                                    "(STARTTLS) : le mot de passe n'est pas envoyé en clair."));
}

// With STARTTLS offered, the mail without log-in arrives and the one with log-in is refused before
// AUTH. The names become part of the test names, so they must be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, SmtpClearTextTest,
    ::testing::Values(SmtpClearCase{"StartTlsOfferedLogin", true, true, false, false, false},
                      SmtpClearCase{"NoStartTlsLogin", false, true, false, false, false},
                      SmtpClearCase{"NoStartTlsLoginAllowedInClear", false, true, true, true, true},
                      SmtpClearCase{"StartTlsOfferedNoLogin", true, false, false, true, false}),
    [](const ::testing::TestParamInfo<SmtpClearCase>& info) { return std::string(info.param.name); });

} // namespace
