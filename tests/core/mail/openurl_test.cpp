/*
 * Checks which program opens a web address: the browser set in the preferences or the desktop's
 * handler. One test takes the program out of a browser command line, the other opens an address
 * before and after the preferences are set.
 */
#include "core/mail/openurl.h"
#include "platform/os/processes/desktopopen.h"
#include "tests/core/maindbfixture.h"

namespace {

using kvb::Pref;

TEST(OpenUrlBrowserProgram, KeepsTheQuotedProgramOfTheCommand)
{
    // A quoted program keeps its spaces and loses its arguments. A command with nothing but place
    // markers, or an empty one, gives iexplore.exe.
    const struct {
        QString command;
        QString program;
    } cases[] = {
        {QStringLiteral("\"C:\\Program Files\\Nav\\nav.exe\" -osint -url \"%1\""), QStringLiteral("C:\\Program Files\\Nav\\nav.exe")},
        {QStringLiteral("  %1 %2 %3 "), QStringLiteral("iexplore.exe")},
        {QString(), QStringLiteral("iexplore.exe")},
        {QStringLiteral("/usr/bin/firefox"), QStringLiteral("/usr/bin/firefox")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(kvb::BrowserProgramOfCommand(c.command), c.program) << c.command.toStdString();
}

class OpenUrlTest : public kvbtest::MainDbTest {
protected:
    void TearDown() override
    {
        // The opener is shared by the whole process, so it is reset for the following tests.
        platform::SetDesktopOpener(QString());
        MainDbTest::TearDown();
    }
};

TEST_F(OpenUrlTest, StartsTheChosenBrowserOrTheDesktopHandler)
{
    platform::SetDesktopOpener(QStringLiteral("/bin/true"));
    EXPECT_GT(kvb::OpenUrl(0, QStringLiteral("https://example.org")), 32);

    PutPref(db, Pref::NavigateurCommun, QStringLiteral("1"));
    PutPref(db, Pref::NavigateurInternet, QStringLiteral("\"/no/such/browser\" %1"));
    // The opener set above would still succeed, so this result shows that a missing browser does
    // not fall back on it.
    EXPECT_EQ(kvb::OpenUrl(0, QStringLiteral("https://example.org")), kvb::OpenUrlNotFound);
}

} // namespace
