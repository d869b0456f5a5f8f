/*
 * Checks the folder answers of the settings layer: the special folders, the DLL folder and the
 * redirection of paths that lie in a system place. The fixture points XDG_DATA_HOME and KVB.INI
 * into the test's tree, then reads the data and application data folders as the base for the
 * expected paths. Tests write markers and INI keys into that tree and ask again, so the order of
 * steps within a test matters.
 */
#include "core/settings/componentfolder.h"
#include "core/settings/programini.h"
#include "core/settings/knownfolders.h"
#include "platform/os/ini/inifile.h"
#include "tests/support/temptree.h"

#include <QFileInfo>

namespace {

// The user's application data of the session lives inside the test's tree.
class ComponentFolderTest : public kvbtest::TempTreeTest {
protected:
    void SetUp() override
    {
        TempTreeTest::SetUp();
        // Kept because the variable belongs to the whole process and would otherwise reach tests
        // that run later.
        savedDataHome_ = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", path(QStringLiteral("home/share")).toUtf8());
        kvb::SetProgramIniPath(path(QStringLiteral("windows/KVB.INI")));
        // Both are read after the variable and the INI path are set; taken earlier, appData would
        // name the session's real folder instead of home/share in the tree.
        data = kvb::GetDataFolder();
        appData = kvb::GetAppDataPath();
    }
    void TearDown() override
    {
        kvb::SetProgramIniPath(QString());
        qputenv("XDG_DATA_HOME", savedDataHome_);
        TempTreeTest::TearDown();
    }
    void setPathDll(const QString& value) const
    {
        platform::WritePrivateProfileString(QStringLiteral("PARAM"), QStringLiteral("PATH_DLL"), value, kvb::ProgramIniPath());
    }
    QString data;
    QString appData;

private:
    QByteArray savedDataHome_;
};

TEST_F(ComponentFolderTest, SpecialFoldersEndWithABackslash)
{
    EXPECT_EQ(appData, platform::ToWindowsPath(path(QStringLiteral("home/share"))) + QStringLiteral("\\"));
    EXPECT_EQ(kvb::GetMakerAppDataFolder(), appData + QStringLiteral("Bremodin_WEX\\"));
    EXPECT_EQ(kvb::GetTempFolder(), platform::ToWindowsPath(path(QStringLiteral("temp"))) + QStringLiteral("\\"));
    EXPECT_EQ(data, platform::ToWindowsPath(path(QStringLiteral("data"))) + QStringLiteral("\\"));
}

TEST_F(ComponentFolderTest, GetDllFolderFollowsPathDllAndTheSubstituteFolder)
{
    EXPECT_EQ(kvb::GetDllFolder(), QStringLiteral("C:\\ProgramData\\Bremodin_WEX\\"));
    setPathDll(QStringLiteral("1"));
    EXPECT_EQ(kvb::GetDllFolder(), appData + QStringLiteral("Bremodin_WEX\\DLL\\"));
    // The test makes no such folder itself: asking for the DLL folder is what has to create it.
    EXPECT_TRUE(QFileInfo(path(QStringLiteral("home/share/Bremodin_WEX/DLL"))).isDir());
    // PATH_DLL is still 1 here, so the marker in the data folder is shown to win over it.
    makeFile(QStringLiteral("data/SUBST_W10"));
    EXPECT_EQ(kvb::GetDllFolder(), data + QStringLiteral("SUBST_W10\\DLL\\"));
}

TEST_F(ComponentFolderTest, RedirectionsKeepOnlyTheNameOfASystemPlace)
{
    const QString maker = appData + QStringLiteral("Bremodin_WEX\\");
    const QString dll = QStringLiteral("C:\\ProgramData\\Bremodin_WEX\\");
    // A row gives one input and the answer of both redirections: C:\MAJKVB.INI keeps its file name
    // and moves under maker or dll, while the system folder itself or an empty path gives the
    // target folder alone.
    const struct {
        QString path;
        QString appData;
        QString dll;
    } cases[] = {
        {QStringLiteral("TALVO.INI"), maker + QStringLiteral("TALVO.INI"), dll + QStringLiteral("TALVO.INI")},
        {kvb::GetSystemFolder() + QStringLiteral("WexEdiCdc.ini"), maker + QStringLiteral("WexEdiCdc.ini"),
         dll + QStringLiteral("WexEdiCdc.ini")},
        {kvb::GetWindowsFolder() + QStringLiteral("KVB-W10.INI"), maker + QStringLiteral("KVB-W10.INI"),
         dll + QStringLiteral("KVB-W10.INI")},
        {QStringLiteral("C:\\MAJKVB.INI"), maker + QStringLiteral("MAJKVB.INI"), dll + QStringLiteral("MAJKVB.INI")},
        {kvb::GetSystemFolder(), maker, dll},
        {QString(), maker, dll},
        // Already a place of the user's own.
        {QStringLiteral("D:\\Kvb\\KVB.INI"), QStringLiteral("D:\\Kvb\\KVB.INI"), QStringLiteral("D:\\Kvb\\KVB.INI")},
        {QStringLiteral("\\srv\\kvb\\KVB.INI"), QStringLiteral("\\srv\\kvb\\KVB.INI"), QStringLiteral("\\srv\\kvb\\KVB.INI")},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(kvb::RedirectSysPathAppData(c.path), c.appData) << c.path.toStdString();
        EXPECT_EQ(kvb::RedirectSysPathDll(c.path), c.dll) << c.path.toStdString();
    }
    // Redirecting must leave both target folders on disk, ready to be written to.
    EXPECT_TRUE(QFileInfo(platform::MapPath(maker)).isDir());
    EXPECT_TRUE(QFileInfo(platform::MapPath(dll)).isDir());
}

} // namespace
