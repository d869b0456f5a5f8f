/*
 * Sends an error report through a mail server on the loopback and reads back what that server
 * received. PointMailAt installs the mail settings and then turns the ERRORDUMP section to the
 * test server, so the server must exist before it, to give its port. The report is expected to use
 * the account of that section, and its failure comes back as a plain false.
 */
#include "core/mail/errordumpmail.h"

#include "tests/support/temptree.h"
#include "tests/core/loopbackmailfixture.h"
#include "tests/support/loopbackserver.h"
#include "tests/support/mimeparts.h"

namespace {

class ErrorDumpMailTest : public kvbtest::TempTreeTest {};

TEST_F(ErrorDumpMailTest, HtmlReportGoesOutFromTheReportMailbox)
{
    kvbtest::SmtpTestServer server(/*withAuth=*/true);
    kvbtest::PointMailAt(QStringLiteral("ERRORDUMP"), server.port());
    ASSERT_TRUE(kvb::SendErrorDumpMail(QStringLiteral("support@exemple.fr"), QStringLiteral("Erreur 3021"),
                                       QStringLiteral("<p>Aucun enregistrement en cours.</p>"),
                                       QStringLiteral("poste1@etude.fr")));
    const kvbtest::SmtpSession& session = server.session();
    const kvb::MailSettings settings = kvb::ReadErrorDumpMailSettings();
    // The log-in is a zero byte, the user name, a zero byte and the password. The length of 1 is
    // needed because a literal read up to its first zero would give an empty array.
    EXPECT_EQ(session.auth, QByteArray("\0", 1) + settings.SmtpUsername.toUtf8() + QByteArray("\0", 1)
                                + QByteArray("tralvendo"));
    // The envelope sender comes from the settings, while the workstation's address passed as last
    // argument only appears in the Sender header.
    EXPECT_EQ(QString::fromUtf8(session.mailFrom), settings.SmtpSender);
    EXPECT_EQ(session.rcptTo, QStringList{QStringLiteral("support@exemple.fr")});
    const kvbtest::MimePart mail = kvbtest::ReadMime(session.data);
    EXPECT_EQ(mail.header("Sender"), QByteArray("<poste1@etude.fr>"));
    EXPECT_EQ(mail.header("Subject"), QByteArray("Erreur 3021"));
    EXPECT_TRUE(mail.header("Content-Type").startsWith("text/html"));
    EXPECT_EQ(QString::fromUtf8(mail.content), QStringLiteral("<p>Aucun enregistrement en cours.</p>"));
}

TEST_F(ErrorDumpMailTest, UnreachableRelayAnswersFalseSilently)
{
    kvbtest::PointMailAt(QStringLiteral("ERRORDUMP"), kvbtest::UnusedLoopbackPort());
    EXPECT_FALSE(kvb::SendErrorDumpMail(QStringLiteral("support@exemple.fr"), QStringLiteral("Erreur"),
                                        QStringLiteral("<p>x</p>"), QString()));
}

} // namespace
