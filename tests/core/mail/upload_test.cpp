#include "core/mail/upload.h"

#include "tests/support/loopbackserver.h"
#include "tests/support/temptree.h"

#include <QUrl>

namespace {

using UploadTest = kvbtest::TempTreeTest;

TEST_F(UploadTest, TheFileArrivesWhole)
{
    QByteArray content;
    // The values run from 0 to 250, zero bytes and line ends included. As 4096 % 251 is 80, a lost
    // or repeated block of 4096 bytes would shift the pattern and show.
    for (int i = 0; i < 70000; ++i)
        content += char(i % 251);
    makeFile(QStringLiteral("temp/KVB/log.txt"), content);
    makeFile(QStringLiteral("remote/.keep"));
    const QString target = QUrl::fromLocalFile(path(QStringLiteral("remote/log.txt"))).toString();
    const kvb::TransferOutcome outcome = kvb::UploadFile(path(QStringLiteral("temp/KVB/log.txt")), target, {}, "file", 10);
    EXPECT_TRUE(outcome.Ok) << outcome.ErrorText.toStdString();
    EXPECT_EQ(fileBytes(QStringLiteral("remote/log.txt")), content);
}

TEST_F(UploadTest, AServerWithoutTlsGetsNeitherTheAccountNorTheFile)
{
    makeFile(QStringLiteral("temp/KVB/log.txt"), "CPRCEN=00123\r\n");
    kvbtest::FtpTestServer server("log.txt", QByteArray());
    const kvb::TransferOutcome outcome =
        kvb::UploadFile(path(QStringLiteral("temp/KVB/log.txt")),
                        QStringLiteral("ftp://127.0.0.1:%1/RAVIRAVID/LOG-KVB/log.txt").arg(server.port()), {"etude", "secret*1"},
                        "ftp,ftps", 10);
    EXPECT_FALSE(outcome.Ok);
    const QList<QByteArray> commands = server.commands();
    // The list must hold something before first() is called on it.
    ASSERT_FALSE(commands.isEmpty());
    EXPECT_TRUE(commands.first().startsWith("AUTH")) << "TLS asked first";
    for (const QByteArray& command : commands)
        EXPECT_FALSE(command.startsWith("USER") || command.startsWith("PASS") || command.startsWith("STOR")) << command.constData();
}

TEST_F(UploadTest, RefusedAddressesAndMissingFilesFail)
{
    makeFile(QStringLiteral("temp/KVB/log.txt"), "x");
    const QString target = QUrl::fromLocalFile(path(QStringLiteral("remote.txt"))).toString();
    EXPECT_FALSE(kvb::UploadFile(path(QStringLiteral("temp/KVB/log.txt")), target, {}).Ok) << "file:// is no FTP";
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("remote.txt"))));
    // With "file" allowed, the failure can only come from the source that does not exist.
    const kvb::TransferOutcome missing = kvb::UploadFile(path(QStringLiteral("temp/KVB/none.txt")), target, {}, "file");
    EXPECT_FALSE(missing.Ok);
    EXPECT_TRUE(missing.ErrorText.contains(QStringLiteral("Impossible de lire")));
}

} // namespace
