/*
 * Checks how a mail becomes MIME text: header encoding, body, copies and attachments. The tests
 * start from the complete mail that message() returns, change their own copy where needed, build
 * it and read the result back with the MIME helpers. Attachments are looked up in the temporary
 * data folder, so a test makes the file there first or leaves it out to get the refusal.
 */
#include "core/mail/mailmessage.h"

#include "tests/support/temptree.h"
#include "tests/support/mimeparts.h"

namespace {

class MailMessageTest : public kvbtest::TempTreeTest {
protected:
    kvb::MailMessage message() const
    {
        kvb::MailMessage mail;
        mail.SenderName = QStringLiteral("Étude Dupont");
        mail.SenderAddress = QStringLiteral("etude@dupont.notaires.fr");
        mail.To = {QStringLiteral("client@exemple.fr")};
        mail.Subject = QStringLiteral("Relevé de compte");
        // The bare line feed is deliberate: the built mail must carry it as CR LF.
        mail.Body = QStringLiteral("Madame,\nveuillez trouver ci-joint votre relevé.");
        return mail;
    }
};

TEST_F(MailMessageTest, PlainAsciiHeaderTextIsKept)
{
    EXPECT_EQ(kvb::EncodeHeaderText(QStringLiteral("Releve de compte")), QByteArray("Releve de compte"));
}

TEST_F(MailMessageTest, AccentedHeaderTextBecomesEncodedWords)
{
    const QString subject = QStringLiteral("Relevé de compte n° 12 — étude");
    const QByteArray encoded = kvb::EncodeHeaderText(subject);
    EXPECT_TRUE(encoded.startsWith("=?UTF-8?B?"));
    EXPECT_EQ(kvbtest::DecodeEncodedWords(encoded), subject);
}

TEST_F(MailMessageTest, LongSubjectIsFoldedIntoWordsOf75CharactersAtMost)
{
    // The four characters take 2, 2, 3 and 4 bytes in UTF-8, so 40 rounds give 440 bytes. An
    // encoded word of 75 characters has 12 of wrapping and room for 60 of Base64, that is 45
    // bytes, so at least ten words are needed.
    QString subject;
    for (int i = 0; i < 40; ++i)
        subject += QStringLiteral("éà€😀");
    const QByteArray encoded = kvb::EncodeHeaderText(subject);
    const QList<QByteArray> lines = encoded.split('\n');
    EXPECT_GT(lines.size(), 1);
    // Trimming removes the carriage return and the leading space of a folded line, which do not
    // belong to the encoded word.
    for (const QByteArray& line : lines)
        EXPECT_LE(line.trimmed().size(), 75);
    EXPECT_EQ(kvbtest::DecodeEncodedWords(encoded), subject);
}

TEST_F(MailMessageTest, WithoutAttachmentTheBodyIsOneBase64TextPart)
{
    QByteArray mime;
    QString error;
    ASSERT_TRUE(kvb::BuildMimeMessage(message(), mime, error));
    const kvbtest::MimePart mail = kvbtest::ReadMime(mime);
    EXPECT_EQ(mail.header("MIME-Version"), QByteArray("1.0"));
    EXPECT_EQ(mail.header("Content-Type"), QByteArray("text/plain; charset=UTF-8"));
    EXPECT_EQ(kvbtest::DecodeEncodedWords(mail.header("From")),
              QStringLiteral("Étude Dupont <etude@dupont.notaires.fr>"));
    EXPECT_EQ(QString::fromUtf8(mail.content), QStringLiteral("Madame,\r\nveuillez trouver ci-joint votre relevé."));
}

TEST_F(MailMessageTest, HtmlBodyAndCopiesAndSender)
{
    kvb::MailMessage mail = message();
    mail.BodyIsHtml = true;
    mail.Cc = {QStringLiteral("a@b.fr"), QStringLiteral("c@d.fr")};
    mail.Sender = QStringLiteral("poste1@etude.fr");
    QByteArray mime;
    QString error;
    ASSERT_TRUE(kvb::BuildMimeMessage(mail, mime, error));
    const kvbtest::MimePart read = kvbtest::ReadMime(mime);
    EXPECT_TRUE(read.header("Content-Type").startsWith("text/html"));
    // Each address stands in its own angle brackets, even without a name.
    EXPECT_EQ(read.header("Cc"), QByteArray("<a@b.fr>, <c@d.fr>"));
    EXPECT_EQ(read.header("Sender"), QByteArray("<poste1@etude.fr>"));
}

TEST_F(MailMessageTest, MissingAttachmentIsRefusedWithItsPath)
{
    kvb::MailMessage mail = message();
    mail.Attachments = {QStringLiteral("Anx\\absent.pdf")};
    QByteArray mime;
    QString error;
    EXPECT_FALSE(kvb::BuildMimeMessage(mail, mime, error));
    // The message shows the path as the caller wrote it, backslash included, not the full path on
    // disk.
    EXPECT_EQ(error, QStringLiteral("Impossible de lire la pièce jointe « Anx\\absent.pdf »."));
}

TEST_F(MailMessageTest, AttachmentWithAccentedNameIsAnEncodedQuotedParameter)
{
    makeFile(QStringLiteral("data/relevé.txt"), QByteArray("x"));
    kvb::MailMessage mail = message();
    mail.Attachments = {QStringLiteral("relevé.txt")};
    QByteArray mime;
    QString error;
    ASSERT_TRUE(kvb::BuildMimeMessage(mail, mime, error)) << error.toStdString();
    const QList<kvbtest::MimePart> parts = kvbtest::ReadMimeParts(kvbtest::ReadMime(mime));
    // The body is the first part and the file the second. The assertion stops the test before
    // parts[1] could be read out of range.
    ASSERT_EQ(parts.size(), 2);
    const QByteArray disposition = parts[1].header("Content-Disposition");
    // The encoded word sits inside the quotes of the file name, so decoding the whole header gives
    // back a normal quoted parameter.
    EXPECT_TRUE(disposition.startsWith("attachment; filename=\"=?UTF-8?B?"));
    EXPECT_EQ(kvbtest::DecodeEncodedWords(disposition), QStringLiteral("attachment; filename=\"relevé.txt\""));
}

} // namespace
