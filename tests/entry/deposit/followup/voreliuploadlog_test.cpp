// The follow-up's milestone reports: the file's name and lines, the server's address, and when
// nothing is written or sent.
#include "core/ini/inikeys.h"
#include "core/settings/programini.h"
#include "entry/deposit/followup/voreliuploadlog.h"
#include "tests/entry/postingdbfixture.h"
#include "tests/support/loopbackserver.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

// Everything a test touches is kept under the fixture's own folder: the program's INI file, the
// work folder and the reports written there. The three preferences set for each test are the ones
// that come back as the three lines of a report.
class VoreliUploadLogTest : public kvbtest::PostingDbTest {
protected:
    void SetUp() override
    {
        PostingDbTest::SetUp();
        kvb::SetProgramIniPath(path(QStringLiteral("windows/KVB.INI")));
        platform::ProgramFolders::setWork(path(QStringLiteral("temp/KVB")));
        // A failed ASSERT in SetUp makes GoogleTest skip the test body, so no test runs without
        // the folder the reports are counted in.
        ASSERT_TRUE(QDir().mkpath(path(QStringLiteral("temp/KVB"))));
        // Three digits on purpose: the reports are expected to show it padded to five, as 00123.
        kvb::WritePref(kvb::Pref::Crpcen, QStringLiteral("123"));
        kvb::WritePref(kvb::Pref::IntituleEtude, QStringLiteral("ETUDE DE MAITRE MARTIN"));
        kvb::WritePref(kvb::Pref::DateComptable, QStringLiteral("15/05/2026"));
    }

    // The INI path and the work folder are set through global functions, so both are emptied here,
    // or the next test in the process would inherit this one's paths.
    void TearDown() override
    {
        platform::ProgramFolders::setWork(QString());
        kvb::SetProgramIniPath(QString());
        PostingDbTest::TearDown();
    }

    void ini(const char* section, const char* key, const QString& value)
    {
        kvb::WriteIniKey(QLatin1String(section), QLatin1String(key), value, kvb::ProgramIniPath());
    }

    // Counts on the extension alone, whatever the name, so a report written under an unexpected
    // name still shows up.
    QStringList written() const { return QDir(path(QStringLiteral("temp/KVB"))).entryList({"*.TXT"}, QDir::Files); }
};

TEST_F(VoreliUploadLogTest, NameAndLinesOfTheFile)
{
    // The time is passed in, so the name can be compared exactly. The 30 seconds do not appear in
    // it: 14:07:30 gives 14H07.
    const kvb::VoreliLogFile log = kvb::VoreliLogContent("ACTIVATION", QDateTime(QDate(2026, 5, 15), QTime(14, 7, 30)));
    EXPECT_EQ(log.name, "00123 - 20260515 - 14H07 - ACTIVATION.TXT");
    // The last line ends with CR LF too.
    EXPECT_EQ(log.text, "CPRCEN=00123\r\nINTITULE=ETUDE DE MAITRE MARTIN\r\nDATE COMPTABLE=15/05/2026\r\n");
    // One-digit parts are padded: 2 January at 9:05 gives 20260102 and 09H05. The space inside the
    // event's name is kept.
    EXPECT_EQ(kvb::VoreliLogContent("MIGRATION FAITE", QDateTime(QDate(2026, 1, 2), QTime(9, 5))).name,
              "00123 - 20260102 - 09H05 - MIGRATION FAITE.TXT");
}

TEST_F(VoreliUploadLogTest, TheServersAddress)
{
    const struct {
        const char* server;
        const char* url;
    } cases[] = {
        {"", ""},
        {"  ", ""},
        {"ftp.example.fr", "ftp://ftp.example.fr/RAVIRAVID/LOG-KVB/00123%20-%20A.TXT"},
        {"ftps://ftp.example.fr/", "ftps://ftp.example.fr/RAVIRAVID/LOG-KVB/00123%20-%20A.TXT"},
        {"ftp://ftp.example.fr:2121", "ftp://ftp.example.fr:2121/RAVIRAVID/LOG-KVB/00123%20-%20A.TXT"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(kvb::VoreliLogUrl(QString::fromLatin1(c.server), QStringLiteral("00123 - A.TXT")), QLatin1String(c.url))
            << c.server;
}

TEST_F(VoreliUploadLogTest, NothingOnATechniciansOrAnOutsideWorkstation)
{
    // Each setting is tried with a value that blocks the report and one that lets it through, so a
    // count of 0 cannot come from a report that is never written.
    const struct {
        const char* key;
        const char* value;
        int files;
    } cases[] = {{"MODE", "TECH", 0}, {"MODE", "", 1}, {"POSTE_ETUDE", "0", 0}, {"POSTE_ETUDE", "1", 1}};
    for (const auto& c : cases) {
        kvb::WriteProgramParam(QLatin1String(c.key), QLatin1String(c.value));
        kvb::UploadVoreliLog("ACTIVATION");
        EXPECT_EQ(written().size(), c.files) << c.key << "=" << c.value;
        // Emptied again so that the next case depends on its own key only: MODE=TECH left in place
        // would also block POSTE_ETUDE=1.
        kvb::WriteProgramParam(QLatin1String(c.key), QString());
        // A report left by one case would be counted in the next: the one from the empty MODE
        // would make POSTE_ETUDE=0 find 1 file instead of 0.
        for (const QString& file : written())
            QFile::remove(path("temp/KVB/" + file));
    }
}

TEST_F(VoreliUploadLogTest, AFailedUploadSaysNothingAndKeepsTheFile)
{
    kvbtest::FtpTestServer server("x", QByteArray());
    // The port is the one the test server reports, so the address has to be built after the server
    // exists.
    ini("VORELI", "SERVEUR_LOG", QStringLiteral("ftp://127.0.0.1:%1").arg(server.port()));
    ini("VORELI", "COMPTE_LOG", "etude");
    ini("VORELI", "MOTDEPASSE_LOG", "secret*1");
    // Nothing is returned to check. An exception escaping from here would fail the test, which is
    // how the silence is verified.
    kvb::UploadVoreliLog("MIGRATION FAITE");
    ASSERT_EQ(written().size(), 1);
    EXPECT_TRUE(written().first().endsWith(" - MIGRATION FAITE.TXT"));
    const QList<QByteArray> commands = server.commands();
    ASSERT_FALSE(commands.isEmpty()) << "the server named was asked";
    // STOR is the FTP command that sends a file. With at least one command received and no STOR
    // among them, the client did reach the server but gave up before the transfer.
    for (const QByteArray& command : commands)
        EXPECT_FALSE(command.startsWith("STOR")) << "refused without TLS";
}

} // namespace
