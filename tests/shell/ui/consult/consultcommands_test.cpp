#include "tests/shell/ui/day/dayfixture.h"

#include "core/ini/inikeys.h"
#include "core/settings/programini.h"
#include "platform/os/processes/desktopopen.h"

namespace {

class ConsultCommands : public kvbtest::DayTest {
protected:
    void TearDown() override
    {
        platform::SetDesktopOpener(QString());
        DayTest::TearDown();
    }
};

TEST_F(ConsultCommands, RealStatementsOpenFromTheMenuWithTheirNoticeOnce)
{
    platform::SetDesktopOpener(QStringLiteral("/bin/true"));
    kvb::WriteIniKey("PARAM", "CDCNET_REAL_HOST", "https://real.example.org", kvb::ProgramIniPath());
    EXPECT_TRUE(frame().OffersCommand("MenuConsulte", 17));
    dialogs.AnswerMsgBox(platform::ui::vbOK, "va essayer d'afficher CDCNet dans votre navigateur internet.");
    frame().MenuClick("MenuConsulte", 17);
    frame().MenuClick("MenuConsulte", 17);
    EXPECT_EQ(kvb::ReadIniKey("MESSAGE", "CDCNET01", "", kvb::ProgramIniPath()), "1");
}

} // namespace
