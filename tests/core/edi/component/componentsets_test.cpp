#include "core/edi/component/componentsets.h"
#include "core/settings/knownfolders.h"
#include "tests/support/dialogscript.h"
#include "tests/support/errornumber.h"
#include "tests/support/temptree.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>

namespace {

class ComponentSetsTest : public kvbtest::TempTreeTest {
protected:
    void SetUp() override
    {
        TempTreeTest::SetUp();
        kvb::SetOtComponentsCopied(false);
        components = platform::MapPath(kvb::GetComponentFolder());
    }
    void TearDown() override
    {
        kvb::SetOtComponentsCopied(false);
        TempTreeTest::TearDown();
    }
    void ship(const QString& relative, const QByteArray& bytes = "v1") const
    {
        makeFile(QStringLiteral("data/Anx/#DLL/") + relative, bytes);
    }
    QByteArray installed(const QString& relative) const
    {
        QFile file(components + QStringLiteral("/") + relative);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    qint64 installedTime(const QString& relative) const
    {
        return QFileInfo(components + QStringLiteral("/") + relative).lastModified().toMSecsSinceEpoch();
    }
    void setTime(const QString& native, const QString& iso) const
    {
        QFile file(native);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(QDateTime::fromString(iso, Qt::ISODate), QFileDevice::FileModificationTime));
    }
    QString components;
};

TEST_F(ComponentSetsTest, TheComponentFolderIsTheDllFolder)
{
    EXPECT_EQ(kvb::GetComponentFolder(), QStringLiteral("C:\\ProgramData\\Bremodin_WEX\\"));
}

TEST_F(ComponentSetsTest, SetsNameTheirFiles)
{
    EXPECT_EQ(kvb::GetComponentSet(6).files,
              (QStringList{QStringLiteral("WEXRTF.pdb"), QStringLiteral("WEXRTF.dll"), QStringLiteral("WEXRTF.tlb"),
                           QStringLiteral("O2S.Components.PDFRender4NET.dll")}));
    EXPECT_EQ(kvb::GetComponentSet(11).name, QStringLiteral("ChilkatFTP"));
    EXPECT_EQ(kvbtest::ErrorOf([] { kvb::GetComponentSet(12); }), 9);
}

TEST_F(ComponentSetsTest, CopiesNewOrChangedFilesOnly)
{
    for (const char* file : {"VbTools.dll", "VbTools.pdb", "VbTools.tlb"})
        ship(QLatin1String(file));
    EXPECT_TRUE(kvb::InstallComponentSet(9));
    EXPECT_EQ(installed(QStringLiteral("VbTools.dll")), QByteArray("v1"));

    // Same length and date: left alone, even when its content differs.
    QFile tampered(components + QStringLiteral("/VbTools.pdb"));
    const qint64 time = installedTime(QStringLiteral("VbTools.pdb"));
    ASSERT_TRUE(tampered.open(QIODevice::ReadWrite));
    tampered.write("X1");
    // Written out before the date is set back, or the close would date the file anew.
    ASSERT_TRUE(tampered.flush());
    tampered.setFileTime(QDateTime::fromMSecsSinceEpoch(time), QFileDevice::FileModificationTime);
    tampered.close();
    EXPECT_TRUE(kvb::InstallComponentSet(9));
    EXPECT_EQ(installed(QStringLiteral("VbTools.pdb")), QByteArray("X1"));

    // Another date or another length: copied again.
    setTime(path(QStringLiteral("data/Anx/#DLL/VbTools.pdb")), QStringLiteral("2020-01-01T00:00:00"));
    ship(QStringLiteral("VbTools.tlb"), "version 2");
    EXPECT_TRUE(kvb::InstallComponentSet(9));
    EXPECT_EQ(installed(QStringLiteral("VbTools.pdb")), QByteArray("v1"));
    EXPECT_EQ(installed(QStringLiteral("VbTools.tlb")), QByteArray("version 2"));
}

TEST_F(ComponentSetsTest, AMissingSourceIsReportedExceptForSetEight)
{
    ship(QStringLiteral("WEXDAP.pdb"));
    ship(QStringLiteral("WEXDAP.tlb"));
    ship(QStringLiteral("O2S.Components.PDF4NET.dll"));
    kvbtest::DialogScript dialogs;
    dialogs.AnswerMsgBox(platform::ui::vbOK, QStringLiteral("Impossible de copier : ") + kvb::GetDataFolder()
                                                 + QStringLiteral("Anx\\#DLL\\WEXDAP.dll C:\\ProgramData\\Bremodin_WEX\\\r\nErreur 53"));
    EXPECT_FALSE(kvb::InstallComponentSet(1));
    EXPECT_EQ(installed(QStringLiteral("O2S.Components.PDF4NET.dll")), QByteArray("v1")); // the others still go
    EXPECT_FALSE(kvb::InstallComponentSet(8));
}

TEST_F(ComponentSetsTest, FolderSetsKeepTheirSubFoldersAndSetSevenRaisesItsFlag)
{
    ship(QStringLiteral("WEXEDICDC/Planete/a.dll"));
    ship(QStringLiteral("WEXEDICDC/Planete/Sub/b.dll"));
    EXPECT_TRUE(kvb::InstallComponentSet(3));
    EXPECT_EQ(installed(QStringLiteral("Sub/b.dll")), QByteArray("v1"));
    EXPECT_FALSE(kvb::OtComponentsCopied());

    EXPECT_TRUE(kvb::InstallComponentSet(7)); // nothing shipped: nothing to do
    EXPECT_FALSE(kvb::OtComponentsCopied());
    ship(QStringLiteral("PL - A mettre dans SysWOW64 ou System32/x86/token.dll"));
    EXPECT_TRUE(kvb::InstallComponentSet(7));
    EXPECT_TRUE(kvb::OtComponentsCopied());
    EXPECT_EQ(installed(QStringLiteral("x86/token.dll")), QByteArray("v1"));
}

TEST_F(ComponentSetsTest, EdiFilesFollowTheirOwnRules)
{
    for (const char* file : {"WexEdiCdc.dll", "WexEdiCdc.tlb", "WexEdiCdc.exe", "WexEdiCdc.ini", "Interop.CHILKATFTPLib.dll"})
        ship(QStringLiteral("WEXEDICDC/") + QLatin1String(file));
    ship(QStringLiteral("ChilkatFTP.dll"));
    EXPECT_TRUE(kvb::CopyEdiCompFiles());
    EXPECT_FALSE(QFileInfo::exists(components + QStringLiteral("/WexEdiCdc.dll")));
    EXPECT_FALSE(QFileInfo::exists(components + QStringLiteral("/WexEdiCdc.tlb")));
    EXPECT_FALSE(QFileInfo::exists(components + QStringLiteral("/WexEdiCdc.pdb"))); // not shipped
    EXPECT_EQ(installed(QStringLiteral("WexEdiCdc.exe")), QByteArray("v1"));
    EXPECT_EQ(installed(QStringLiteral("ChilkatFTP.dll")), QByteArray("v1"));

    // Present at the target: the .dll is updated, the FTP libraries never.
    QFile(components + QStringLiteral("/WexEdiCdc.dll")).open(QIODevice::WriteOnly);
    ship(QStringLiteral("ChilkatFTP.dll"), "v2");
    ship(QStringLiteral("WEXEDICDC/WexEdiCdc.ini"), "ver 2");
    EXPECT_TRUE(kvb::CopyEdiCompFiles());
    EXPECT_EQ(installed(QStringLiteral("WexEdiCdc.dll")), QByteArray("v1"));
    EXPECT_EQ(installed(QStringLiteral("WexEdiCdc.ini")), QByteArray("ver 2"));
    EXPECT_EQ(installed(QStringLiteral("ChilkatFTP.dll")), QByteArray("v1"));

    QFile::setPermissions(components + QStringLiteral("/WexEdiCdc.ini"), QFile::ReadOwner);
    ship(QStringLiteral("WEXEDICDC/WexEdiCdc.ini"), "version 3");
    EXPECT_FALSE(kvb::CopyEdiCompFiles());
}

TEST_F(ComponentSetsTest, TheStartsOwnCopiesNeedTheMakersFolderAndSayNothing)
{
    EXPECT_FALSE(kvb::MakerComponentsPresent());
    kvb::CopyStartupComponentFiles();
    EXPECT_FALSE(QFileInfo::exists(components + QStringLiteral("/ChilkatMail.dll")));

    ship(QStringLiteral("WEXEDICDC/WexEdiCdc.ini"), "ver 1");
    EXPECT_TRUE(kvb::MakerComponentsPresent());
    // ChilkatMail.dll is not shipped: its copy fails without a word.
    kvbtest::DialogScript dialogs;
    kvb::CopyStartupComponentFiles();
    EXPECT_EQ(installed(QStringLiteral("WexEdiCdc.ini")), QByteArray("ver 1"));
    EXPECT_FALSE(QFileInfo::exists(components + QStringLiteral("/ChilkatMail.dll")));
    EXPECT_TRUE(dialogs.Asked().isEmpty());

    ship(QStringLiteral("ChilkatMail.dll"), "mail");
    ship(QStringLiteral("WEXEDICDC/WexEdiCdc.ini"), "ver 22");
    kvb::CopyStartupComponentFiles();
    EXPECT_EQ(installed(QStringLiteral("WexEdiCdc.ini")), QByteArray("ver 22"));
    EXPECT_EQ(installed(QStringLiteral("ChilkatMail.dll")), QByteArray("mail"));
}

} // namespace
