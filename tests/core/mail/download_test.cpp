/*
 * Downloads from HTTP and FTP servers on the loopback and checks what reaches the temporary data
 * folder, a byte array or a text. A test that transfers something starts its server first, because
 * the server's port goes into the address, then compares the result with the bytes the server was
 * given. The failing cases check that an older file keeps its content or that the buffer stays
 * empty. The redirect test only compares strings and needs neither server nor folder.
 */
#include "core/mail/download.h"
#include "core/mail/urlreader.h"

#include "tests/support/temptree.h"
#include "tests/support/loopbackserver.h"

#include <QFile>

namespace {

class DownloadTest : public kvbtest::TempTreeTest {
protected:
    static QString url(int port, const char* path)
    {
        // The path goes in last, so a percent sign in it cannot be taken for a place marker.
        return QStringLiteral("http://127.0.0.1:%1%2").arg(port).arg(QLatin1String(path));
    }
};

TEST_F(DownloadTest, FileArrivesWhole)
{
    QByteArray content;
    // 251 is prime, so the pattern never lines up with a buffer whose size is a power of two, and
    // a block moved or written twice shows in the comparison. The values also include zero, line
    // ends and bytes above 127, which a transfer in text mode could damage.
    for (int i = 0; i < 100000; ++i)
        content += char(i % 251);
    kvbtest::HttpTestServer server(200, content);
    const kvb::TransferOutcome outcome = kvb::DownloadFile(url(server.port(), "/maj/MAJKVB.ZIP"),
                                                           QStringLiteral("Maj\\MAJKVB.ZIP"), 10);
    EXPECT_TRUE(outcome.Ok) << outcome.ErrorText.toStdString();
    EXPECT_EQ(server.requestLine(), QByteArray("GET /maj/MAJKVB.ZIP HTTP/1.1"));
    // The backslash path given to DownloadFile counts from the data folder and becomes
    // data/Maj/MAJKVB.ZIP.
    EXPECT_EQ(fileBytes(QStringLiteral("data/Maj/MAJKVB.ZIP")), content);
}

TEST_F(DownloadTest, FtpFileArrivesWholeThroughPassiveMode)
{
    QByteArray content;
    for (int i = 0; i < 70000; ++i)
        content += char(i % 253);
    kvbtest::FtpTestServer server("MAJKVB.ZIP", content);
    const kvb::TransferOutcome outcome =
        kvb::DownloadFile(QStringLiteral("ftp://127.0.0.1:%1/maj/MAJKVB.ZIP").arg(server.port()),
                          QStringLiteral("Maj\\MAJKVB.ZIP"), 10);
    EXPECT_TRUE(outcome.Ok) << outcome.ErrorText.toStdString();
    EXPECT_EQ(fileBytes(QStringLiteral("data/Maj/MAJKVB.ZIP")), content);
    const QList<QByteArray> commands = server.commands();
    // The path of the address is split: its folder goes out as CWD, its last part as RETR.
    EXPECT_TRUE(commands.contains(QByteArray("CWD maj")));
    EXPECT_TRUE(commands.contains(QByteArray("RETR MAJKVB.ZIP")));
}

TEST_F(DownloadTest, FtpFileMissingKeepsTheFileInPlace)
{
    makeFile(QStringLiteral("data/liste.txt"), QByteArray("ancienne"));
    // The server is given another file name, so it can be reached but has no liste.txt to send.
    kvbtest::FtpTestServer server("autre.txt", QByteArray("x"));
    const kvb::TransferOutcome outcome = kvb::DownloadFile(
        QStringLiteral("ftp://127.0.0.1:%1/liste.txt").arg(server.port()), QStringLiteral("liste.txt"), 10);
    EXPECT_FALSE(outcome.Ok);
    EXPECT_FALSE(outcome.ErrorText.isEmpty());
    EXPECT_EQ(fileBytes(QStringLiteral("data/liste.txt")), QByteArray("ancienne"));
}

TEST_F(DownloadTest, HttpErrorKeepsTheFileInPlace)
{
    makeFile(QStringLiteral("data/liste.txt"), QByteArray("ancienne"));
    // The 404 answer has a body of its own, which must not replace the older file.
    kvbtest::HttpTestServer server(404, QByteArray("introuvable"));
    const kvb::TransferOutcome outcome = kvb::DownloadFile(url(server.port(), "/liste.txt"),
                                                           QStringLiteral("liste.txt"), 10);
    EXPECT_FALSE(outcome.Ok);
    EXPECT_NE(outcome.ErrorNumber, 0);
    EXPECT_FALSE(outcome.ErrorText.isEmpty());
    EXPECT_EQ(fileBytes(QStringLiteral("data/liste.txt")), QByteArray("ancienne"));
}

TEST_F(DownloadTest, OnlyWebAndFtpProtocolsAreFollowed)
{
    // The file exists, so the refusal comes from the protocol and not from a missing file.
    makeFile(QStringLiteral("data/secret.txt"), QByteArray("local"));
    QByteArray bytes;
    const kvb::TransferOutcome outcome =
        kvb::DownloadBytes(QStringLiteral("file://") + path(QStringLiteral("data/secret.txt")), bytes, 5);
    EXPECT_FALSE(outcome.Ok);
    EXPECT_TRUE(bytes.isEmpty());
}

TEST(DownloadRedirect, ASecureTransferIsNeverRedirectedInClear)
{
    // A secure address may only be redirected within its own protocol, while a clear one may go to
    // any of the four, so http can still move to https. The second case makes sure that a leading
    // space and capitals do not turn https into the wider list.
    const struct {
        const char* url;
        const char* protocols;
    } cases[] = {
        {"https://services.example/liste.xml", "https"},
        {" HTTPS://services.example/liste.xml", "https"},
        {"ftps://maj.example/MAJKVB.ZIP", "ftps"},
        {"http://maj.example/MAJKVB.ZIP", "http,https,ftp,ftps"},
        {"ftp://maj.example/MAJKVB.ZIP", "http,https,ftp,ftps"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(kvb::DownloadRedirectProtocols(QString::fromLatin1(c.url)), QByteArray(c.protocols)) << c.url;
}

TEST_F(DownloadTest, AnswerLongerThanTheLimitFails)
{
    // 5000 bytes against a limit of 1000: the array stays empty instead of keeping the first 1000
    // bytes.
    kvbtest::HttpTestServer server(200, QByteArray(5000, 'x'));
    QByteArray bytes;
    EXPECT_FALSE(kvb::DownloadBytes(url(server.port(), "/gros"), bytes, 10, 1000).Ok);
    EXPECT_TRUE(bytes.isEmpty());
}

TEST_F(DownloadTest, UrlTextIsReadAsUtf8)
{
    kvbtest::HttpTestServer server(200, QStringLiteral("FR76 3000 — Hypothèques").toUtf8());
    const platform::Variant text = kvb::ReadUrlText(url(server.port(), "/iban.txt"));
    EXPECT_EQ(text.text(), QStringLiteral("FR76 3000 — Hypothèques"));
}

TEST_F(DownloadTest, UrlTextFallsBackToWindows1252)
{
    // In UTF-8 the byte E8 opens a sequence of three, which the q after it cannot continue, so the
    // text is read as Windows-1252, where E8 is è.
    kvbtest::HttpTestServer server(200, QByteArray("Hypoth\xe8ques"));
    EXPECT_EQ(kvb::ReadUrlText(url(server.port(), "/iban.txt")).text(), QStringLiteral("Hypothèques"));
}

TEST_F(DownloadTest, UnreadableUrlGivesEmpty)
{
    EXPECT_TRUE(kvb::ReadUrlText(url(kvbtest::UnusedLoopbackPort(), "/iban.txt")).isEmpty());
}

} // namespace
