/*
 * Sends mails through SendMailMapi to a server on the loopback and checks the SMTP session, the
 * MIME content and the message boxes shown on failure. The settings are written first, then the
 * expected dialogs are scripted, since a box opens during the call itself. Where a failure is
 * wanted, the account points at a port without a server, and the text of the box tells which step
 * stopped the mail. A second fixture puts a scripted compose window in place to follow the path
 * where the user completes the mail.
 */
#include "core/mail/mailsend.h"

#include "core/mail/mailcomposer.h"

#include "tests/support/dialogscript.h"
#include "tests/support/temptree.h"
#include "tests/core/loopbackmailfixture.h"
#include "tests/support/loopbackserver.h"
#include "tests/support/mimeparts.h"

#include <optional>

namespace {

class MailSendTest : public kvbtest::TempTreeTest {
protected:
    void SetUp() override
    {
        kvbtest::TempTreeTest::SetUp();
        // Written before PointMailAt installs the office's settings: the installation keeps the
        // keys already present, so this sender stays.
        kvbtest::WriteMailKey(QStringLiteral("EMAIL"), "SmtpSender", QStringLiteral("etude@dupont.notaires.fr"));
    }
};

TEST_F(MailSendTest, MessageArrivesWithSubjectBodyAndAttachment)
{
    QByteArray attachment;
    // 3000 bytes go through the 256 byte values more than eleven times, so each value must survive
    // the encoding.
    for (int i = 0; i < 3000; ++i)
        attachment += char(i % 256);
    makeFile(QStringLiteral("data/Anx/relevé 2026.pdf"), attachment);
    makeFile(QStringLiteral("data/Anx/note.txt"), QByteArray("Note\r\n"));
    kvbtest::SmtpTestServer server(/*withAuth=*/true);
    kvbtest::PointMailAt(QStringLiteral("EMAIL"), server.port());

    const QString subject = QStringLiteral("Relevé de compte — étude");
    // The line holding a single dot would end the message if it went out as it is, because SMTP
    // closes the data that way. The text after it must arrive too.
    const QString body = QStringLiteral("Madame,\r\nveuillez trouver ci-joint votre relevé.\r\n.\r\nCordialement");
    // Attachments are separated by tabs, recipients by semicolons. The spaces around an address
    // are dropped and so is the blank entry in the middle, which leaves two recipients.
    ASSERT_TRUE(kvb::SendMailMapi(QStringLiteral("Anx\\relevé 2026.pdf\tAnx\\note.txt"),
                                  QStringLiteral(" client@exemple.fr ; ;autre@exemple.fr"), subject, body, false,
                                  QStringLiteral("copie@exemple.fr")));

    const kvbtest::SmtpSession& session = server.session();
    // The account comes from the installed settings, since PointMailAt writes no user name. The
    // length is given because of the zero bytes: 1 + 3 + 1 + 3 = 8.
    EXPECT_EQ(session.auth, QByteArray("\0zud\0qiv", 8));
    EXPECT_EQ(session.mailFrom, QByteArray("etude@dupont.notaires.fr"));
    // The envelope lists the recipients and then the copy, while the headers below keep them apart
    // as To and Cc.
    EXPECT_EQ(session.rcptTo, (QStringList{QStringLiteral("client@exemple.fr"), QStringLiteral("autre@exemple.fr"),
                                           QStringLiteral("copie@exemple.fr")}));
    EXPECT_TRUE(session.quit);

    const kvbtest::MimePart mail = kvbtest::ReadMime(session.data);
    EXPECT_TRUE(mail.header("Subject").startsWith("=?UTF-8?B?"));
    EXPECT_EQ(kvbtest::DecodeEncodedWords(mail.header("Subject")), subject);
    EXPECT_EQ(mail.header("To"), QByteArray("<client@exemple.fr>, <autre@exemple.fr>"));
    EXPECT_EQ(mail.header("Cc"), QByteArray("<copie@exemple.fr>"));
    EXPECT_TRUE(mail.header("Content-Type").startsWith("multipart/mixed; boundary="));

    const QList<kvbtest::MimePart> parts = kvbtest::ReadMimeParts(mail);
    // One part for the body, then the two files in the order of the list.
    ASSERT_EQ(parts.size(), 3);
    EXPECT_EQ(parts[0].header("Content-Type"), QByteArray("text/plain; charset=UTF-8"));
    EXPECT_EQ(QString::fromUtf8(parts[0].content), body);
    EXPECT_EQ(parts[1].header("Content-Transfer-Encoding"), QByteArray("base64"));
    EXPECT_TRUE(parts[1].header("Content-Type").startsWith("application/pdf; name="));
    EXPECT_EQ(kvbtest::DecodeEncodedWords(parts[1].header("Content-Disposition")),
              QStringLiteral("attachment; filename=\"relevé 2026.pdf\""));
    EXPECT_EQ(parts[1].content, attachment);
    EXPECT_EQ(parts[2].header("Content-Disposition"), QByteArray("attachment; filename=\"note.txt\""));
    EXPECT_EQ(parts[2].content, QByteArray("Note\r\n"));
}

TEST_F(MailSendTest, ServerWithoutLoginTakesTheMessageAsWell)
{
    kvbtest::SmtpTestServer server;
    kvbtest::PointMailAt(QStringLiteral("EMAIL"), server.port());
    // The last argument asks for the compose window, but this fixture installs none, so the mail
    // goes out directly.
    ASSERT_TRUE(kvb::SendMailMapi(QString(), QStringLiteral("client@exemple.fr"), QStringLiteral("Rappel"),
                                  QStringLiteral("Bonjour"), true));
    const kvbtest::SmtpSession& session = server.session();
    // The installed settings have a user name, yet no log-in is tried when the server does not
    // offer one.
    EXPECT_TRUE(session.auth.isEmpty());
    EXPECT_EQ(QString::fromUtf8(kvbtest::ReadMime(session.data).content), QStringLiteral("Bonjour"));
}

TEST_F(MailSendTest, UnreachableServerIsReportedAndAnswersFalse)
{
    kvbtest::PointMailAt(QStringLiteral("EMAIL"), kvbtest::UnusedLoopbackPort());
    kvbtest::DialogScript dialogs;
    // The expected text ends where the reason begins, so the wording of the reason is not checked.
    dialogs.AnswerMsgBox(platform::ui::vbOK, "L'e-mail n'a pas été envoyé pour le motif suivant :\r\n\r\n");
    EXPECT_FALSE(kvb::SendMailMapi(QString(), QStringLiteral("client@exemple.fr"), QStringLiteral("Rappel"),
                                   QStringLiteral("Bonjour"), false));
}

TEST_F(MailSendTest, MissingAttachmentIsReportedBeforeAnyConnection)
{
    kvbtest::PointMailAt(QStringLiteral("EMAIL"), kvbtest::UnusedLoopbackPort());
    kvbtest::DialogScript dialogs;
    // A connection to this port would fail with the other message. Getting the one about the file
    // shows that attachments are read first.
    dialogs.AnswerMsgBox(platform::ui::vbOK, "Impossible de lire la pièce jointe « Anx\\absent.pdf ». (53)");
    EXPECT_FALSE(kvb::SendMailMapi(QStringLiteral("Anx\\absent.pdf"), QStringLiteral("client@exemple.fr"),
                                   QStringLiteral("Rappel"), QStringLiteral("Bonjour"), false));
}

TEST_F(MailSendTest, EmptyRecipientListIsRefusedWithoutAComposeWindow)
{
    kvbtest::PointMailAt(QStringLiteral("EMAIL"), kvbtest::UnusedLoopbackPort());
    kvbtest::DialogScript dialogs;
    dialogs.AnswerMsgBox(platform::ui::vbOK, "aucun destinataire n'est indiqué");
    // The list is not empty as a string, but it holds no address once split and trimmed.
    EXPECT_FALSE(kvb::SendMailMapi(QString(), QStringLiteral(" ; "), QStringLiteral("Rappel"),
                                   QStringLiteral("Bonjour"), false));
}

TEST_F(MailSendTest, WithoutAMailServerNoSessionOpens)
{
    // An empty host counts as no mail server at all: the answer is a message of its own, not a
    // failed connection.
    kvbtest::WriteMailKey(QStringLiteral("EMAIL"), "SmtpHost", QString());
    kvbtest::DialogScript dialogs;
    dialogs.AnswerMsgBox(platform::ui::vbOK, "Impossible d'ouvrir la session MAPI !");
    EXPECT_FALSE(kvb::SendMailMapi(QString(), QStringLiteral("client@exemple.fr"), QStringLiteral("Rappel"),
                                   QStringLiteral("Bonjour"), true));
}

// The compose window stood in by a script: what it was shown, and what the user does.
class MailSendComposeTest : public MailSendTest {
protected:
    void SetUp() override
    {
        MailSendTest::SetUp();
        // Takes the place of the window: it notes the draft, then either gives up or passes a
        // changed copy to send and returns its result. It reads typedTo when the window opens, so
        // a test can set it after SetUp.
        kvb::InstallMailComposer([this](const kvb::MailDraft& draft, const std::function<bool(const kvb::MailDraft&)>& send) {
            shown << draft;
            if (!typedTo)
                return false; // "Annuler"
            kvb::MailDraft mail = draft;
            mail.To = *typedTo;
            mail.Body = QStringLiteral("Texte écrit par l'utilisateur");
            return send(mail);
        });
    }

    void TearDown() override
    {
        // The installed function holds a pointer to this fixture and must be removed before the
        // fixture is destroyed, or a later test could call into a dead object.
        kvb::InstallMailComposer({});
        MailSendTest::TearDown();
    }

    // The drafts as the window received them, before the user's changes; its size tells how often
    // the window opened.
    QList<kvb::MailDraft> shown;
    // The recipient the user types; without a value, the user cancels.
    std::optional<QString> typedTo;
};

TEST_F(MailSendComposeTest, TheMailIsShownForTheUserToWriteItWhenAskedOrWithoutRecipient)
{
    kvbtest::SmtpTestServer server;
    kvbtest::PointMailAt(QStringLiteral("EMAIL"), server.port());
    typedTo = QStringLiteral("client@exemple.fr");
    // The recipient is known, so only the last argument opens the window. The body is empty here,
    // and the text received by the server can only come from the window.
    EXPECT_TRUE(kvb::SendMailMapi(QString(), QStringLiteral("client@exemple.fr"), QStringLiteral("MARTIN / VENTE"), QString(), true));
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0].Subject, QStringLiteral("MARTIN / VENTE"));
    EXPECT_EQ(QString::fromUtf8(kvbtest::ReadMime(server.session().data).content), QStringLiteral("Texte écrit par l'utilisateur"))
        << "the mail goes as the user wrote it";
}

TEST_F(MailSendComposeTest, WithoutRecipientTheWindowStandsInForTheAddressBook)
{
    kvbtest::SmtpTestServer server;
    kvbtest::PointMailAt(QStringLiteral("EMAIL"), server.port());
    typedTo = QStringLiteral("notaire@exemple.fr");
    // The reverse case: the window is not asked for, but the empty recipient opens it anyway.
    EXPECT_TRUE(kvb::SendMailMapi(QString(), QString(), QStringLiteral("Rappel"), QStringLiteral("Bonjour"), false));
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(server.session().rcptTo, QStringList{QStringLiteral("notaire@exemple.fr")});
}

TEST_F(MailSendComposeTest, GivingUpSendsNothingAndSaysSo)
{
    kvbtest::PointMailAt(QStringLiteral("EMAIL"), kvbtest::UnusedLoopbackPort());
    kvbtest::DialogScript dialogs;
    dialogs.AnswerMsgBox(platform::ui::vbOK, "L'envoi de l'e-mail a été abandonné !");
    // typedTo has no value, so the window returns false without calling send. The box speaks of
    // giving up, not of a failed connection.
    EXPECT_FALSE(kvb::SendMailMapi(QString(), QStringLiteral("client@exemple.fr"), QStringLiteral("Rappel"), QString(), true));
    EXPECT_EQ(shown.size(), 1);

    // Without the window asked and with a recipient, the mail goes at once.
    dialogs.AnswerMsgBox(platform::ui::vbOK, "L'e-mail n'a pas été envoyé pour le motif suivant :");
    EXPECT_FALSE(kvb::SendMailMapi(QString(), QStringLiteral("client@exemple.fr"), QStringLiteral("Rappel"), QString(), false));
    // Still 1: the second call reached the connection without opening the window.
    EXPECT_EQ(shown.size(), 1);
}

} // namespace
