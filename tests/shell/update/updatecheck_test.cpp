#include "shell/update/deliveredupdate.h"
#include "shell/update/pendingupdate.h"
#include "shell/update/updatecheck.h"

#include "core/settings/componentfolder.h"
#include "core/settings/programidentity.h"
#include "platform/os/paths/programfolders.h"
#include "platform/os/ini/inifile.h"
#include "platform/os/paths/paths.h"
#include "platform/uiservices/msgbox.h"
#include "tests/core/programtreefixture.h"
#include "tests/support/dialogscript.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

class FakeUpdateTool : public kvb::MakerUpdateTool {
public:
    QStringList methods;
    bool found = true;
    bool Check(const QString& method, QString&, QString&, const QString&) override
    {
        methods << method;
        return found;
    }
};

class UpdateCheck : public kvbtest::ProgramTreeTest {
protected:
    void TearDown() override
    {
        kvb::InstallMakerUpdateTool(nullptr);
        ProgramTreeTest::TearDown();
    }
    FakeUpdateTool tool;
};

TEST_F(UpdateCheck, WithoutTheToolClassNoUpdateIsFound)
{
    EXPECT_FALSE(kvb::CheckMajUnlessKvbc(2));
}

TEST_F(UpdateCheck, EachModeCallsItsMethodAndTheConsultationPostNone)
{
    kvb::InstallMakerUpdateTool(&tool);
    for (int mode : {1, 2, 3, 0})
        EXPECT_TRUE(kvb::CheckMajUnlessKvbc(mode));
    EXPECT_EQ(tool.methods, (QStringList{"CheckFTPUpdateWEXKVBMAJ", "CheckFTPUpdateWEXKVBMAJ_URGENTE_GENERALE",
                                         "CheckFTPUpdateWEXKVBMAJ_URGENTE_UNITAIRE", "CheckFTPUpdateWEXDAP"}));
    kvb::SetProgramExeName("Kvbc");
    EXPECT_FALSE(kvb::CheckMajUnlessKvbc(1));
    EXPECT_EQ(tool.methods.size(), 4);
}

class PendingUpdate : public kvbtest::ProgramTreeTest {
protected:
    void SetUp() override
    {
        ProgramTreeTest::SetUp();
        QFile::remove(platform::MapPath(kvb::RedirectSysPathAppData("C:\\MAJKVB.INI")));
        QDir().mkpath(path("data-SAV/Maj"));
        // The program's own installer, and its copy beside the maker's update program.
        programFolder = platform::ProgramFolders::program();
        platform::ProgramFolders::setProgram(path("program"));
        QDir().mkpath(path("program"));
        for (const QString& file : {path("data-SAV/Maj/MAJ2026.EXE"), path("data-SAV/Maj/PONTREL.EXE"), path("program/pontrel")})
            write(file, file.endsWith("MAJ2026.EXE") ? "maker" : "installer");
    }

    static void write(const QString& file, const QByteArray& bytes)
    {
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
    }

    void TearDown() override
    {
        QFile::remove(platform::MapPath(kvb::RedirectSysPathAppData("C:\\MAJKVB.INI")));
        platform::ProgramFolders::setProgram(programFolder);
        ProgramTreeTest::TearDown();
    }

    kvb::PendingUpdateHost host()
    {
        return {.quit = [this] { ++quits; return true; },
                .start = [this](const QString& program) { started << program; },
                .unloadMain = [this] { ++unloads; }};
    }

    QString folderPath() const { return path("data-SAV/Maj/"); }
    QString programFolder;
    int quits = 0;
    int unloads = 0;
    QStringList started;
    kvbtest::DialogScript dialogs;
};

TEST_F(PendingUpdate, YesStartsTheInstallerRatherThanTheUpdateProgram)
{
    ASSERT_TRUE(kvb::UpdateWaiting(folderPath()));
    dialogs.AnswerMsgBox(platform::ui::vbYes, "Voulez-vous l'installer maintenant ?");
    kvb::PendingUpdatePrompt(folderPath(), host());
    ASSERT_EQ(started.size(), 1);
    EXPECT_TRUE(started.first().endsWith("PONTREL.EXE"));
    EXPECT_EQ(quits, 1);
    EXPECT_EQ(unloads, 1);
    EXPECT_EQ(platform::GetPrivateProfileString("MAJ", "STATUS", "", kvb::RedirectSysPathAppData("C:\\MAJKVB.INI")), "0");
}

// What came with the download is not run: an installer that is not the program's own, or the
// maker's update program alone, is refused with its reason and nothing is quit.
TEST_F(PendingUpdate, OnlyTheProgramsOwnInstallerIsStarted)
{
    for (const bool withInstaller : {true, false}) {
        SCOPED_TRACE(withInstaller ? "another installer" : "the maker's program alone");
        if (withInstaller)
            write(path("data-SAV/Maj/PONTREL.EXE"), "downloaded");
        else
            QFile::remove(path("data-SAV/Maj/PONTREL.EXE"));
        ASSERT_TRUE(kvb::UpdateWaiting(folderPath()));
        dialogs.AnswerMsgBox(platform::ui::vbYes, "Voulez-vous l'installer maintenant ?");
        dialogs.AnswerMsgBox(platform::ui::vbOK, "Cette mise à jour ne peut pas être installée");
        kvb::PendingUpdatePrompt(folderPath(), host());
        EXPECT_TRUE(started.isEmpty());
        EXPECT_EQ(quits, 0);
        EXPECT_EQ(unloads, 0);
    }
}

TEST_F(PendingUpdate, NoLeavesEverythingAsItWas)
{
    dialogs.AnswerMsgBox(platform::ui::vbNo, "Vous avez récemment téléchargé une mise à jour");
    kvb::PendingUpdatePrompt(folderPath(), host());
    EXPECT_TRUE(started.isEmpty());
    EXPECT_TRUE(kvb::UpdateWaiting(folderPath()));
    EXPECT_FALSE(QFile::exists(platform::MapPath(kvb::RedirectSysPathAppData("C:\\MAJKVB.INI"))));
}

TEST_F(PendingUpdate, AnInstalledUpdateIsCleanedWithoutAQuestion)
{
    const QString marker = kvb::RedirectSysPathAppData("C:\\MAJKVB.INI");
    platform::WritePrivateProfileString("MAJ", "STATUS", "1", marker);
    kvb::PendingUpdatePrompt(folderPath(), host());
    EXPECT_FALSE(kvb::UpdateWaiting(folderPath()));
    EXPECT_FALSE(QFile::exists(platform::MapPath(marker)));
}

TEST_F(PendingUpdate, TheInstallerIsToldTheOfficeFolderUnlessTheSetUpNamesOne)
{
    const QString ini = kvb::RedirectSysPathAppData("TALVO.INI");
    QFile::remove(platform::MapPath(ini));
    kvb::NameProgramForInstaller(ini, "D:\\Etude\\");
    EXPECT_EQ(platform::GetPrivateProfileString("PATHAPP", "KVB", "", ini), "D:\\Etude\\KVB.EXE");
    kvb::NameProgramForInstaller(ini, "E:\\Autre");
    EXPECT_EQ(platform::GetPrivateProfileString("PATHAPP", "KVB", "", ini), "D:\\Etude\\KVB.EXE");
    QFile::remove(platform::MapPath(ini));
}

// The maker's delivery in the download folder reaches the update folder with the installer.
class DeliveredUpdate : public kvbtest::ProgramTreeTest {
protected:
    void SetUp() override
    {
        ProgramTreeTest::SetUp();
        programFolder = platform::ProgramFolders::program();
        platform::ProgramFolders::setProgram(path("program"));
    }

    void TearDown() override
    {
        platform::ProgramFolders::setProgram(programFolder);
        ProgramTreeTest::TearDown();
    }

    QString programFolder;

    void deliver(const QDateTime& written)
    {
        QDir().mkpath(path("data-SAV/WEXKVBMAJ"));
        for (const char* name : {"Maj.zip", "Pontrel.txt"}) {
            QFile file(path("data-SAV/WEXKVBMAJ/") + name);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(name);
            file.flush();
            ASSERT_TRUE(file.setFileTime(written, QFileDevice::FileModificationTime));
        }
        QFile installer(path("program/pontrel"));
        QDir().mkpath(path("program"));
        ASSERT_TRUE(installer.open(QIODevice::WriteOnly));
    }
};

TEST_F(DeliveredUpdate, ANewerDeliveryWaitsForTheNextStart)
{
    struct DeliveryCase {
        const char* name;
        const char* method;
        QDateTime written;
        bool installer;
        bool handedOn;
    };
    const QString stamp = "20260302 09:00";
    const std::vector<DeliveryCase> cases = {
        {"newer", "CheckFTPUpdateWEXKVBMAJ", QDateTime(QDate(2026, 3, 2), QTime(9, 1)), true, true},
        {"urgent", "CheckFTPUpdateWEXKVBMAJ_URGENTE_GENERALE", QDateTime(QDate(2026, 4, 1), QTime(8, 0)), true, true},
        {"same minute", "CheckFTPUpdateWEXKVBMAJ", QDateTime(QDate(2026, 3, 2), QTime(9, 0, 40)), true, false},
        {"older", "CheckFTPUpdateWEXKVBMAJ", QDateTime(QDate(2026, 2, 1), QTime(9, 0)), true, false},
        {"declaration component", "CheckFTPUpdateWEXDAP", QDateTime(QDate(2026, 4, 1), QTime(8, 0)), true, false},
        {"no installer", "CheckFTPUpdateWEXKVBMAJ", QDateTime(QDate(2026, 4, 1), QTime(8, 0)), false, false},
    };
    for (const DeliveryCase& c : cases) {
        SCOPED_TRACE(c.name);
        QDir(path("data-SAV")).removeRecursively();
        deliver(c.written);
        kvb::DeliveredUpdateTool tool(c.installer ? path("program/pontrel") : path("program/none"));
        QString download = platform::ToWindowsPath(path("data-SAV/WEXKVBMAJ")) + "\\";
        QString programStamp = stamp;
        EXPECT_FALSE(tool.Check(c.method, download, programStamp, "012345"));
        EXPECT_EQ(kvb::UpdateWaiting(path("data-SAV/Maj/")), c.handedOn);
        EXPECT_EQ(QFile::exists(path("data-SAV/Maj/Pontrel.txt")), c.handedOn);
        EXPECT_EQ(QFile::exists(path("data-SAV/WEXKVBMAJ/Maj.zip")), !c.handedOn);
        if (c.handedOn)
            EXPECT_TRUE(kvb::PendingInstaller(path("data-SAV/Maj/")).endsWith("PONTREL.EXE"));
    }
}

} // namespace
