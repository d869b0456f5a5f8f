/*
 * Tests how Windows paths become paths of this machine and back. MapPath picks a starting folder
 * from the drive, the share or the base given, then follows the parts of the path, matching
 * existing names whatever their case; ToWindowsPath goes the other way. The fixture registers a C:
 * drive and one network share inside a temporary tree, while other drives fall under its drives
 * folder. The last test covers helpers that work on the text of a path alone.
 */
#include "platform/os/paths/paths.h"
#include "platform/os/paths/pathtext.h"
#include "platform/vb/variant/error.h"

#include "tests/support/temptree.h"

namespace {

class Paths : public kvbtest::TempTreeTest {
protected:
    void SetUp() override
    {
        kvbtest::TempTreeTest::SetUp();
        // The mappings are set before the files are made, but point into the same tree:
        // C:\MAJKVB.INI is c/MAJKVB.INI there.
        platform::SetDriveFolder(QStringLiteral("C:"), path(QStringLiteral("c")));
        platform::SetDriveFolder(QStringLiteral("\\\\Serveur\\Compta"), path(QStringLiteral("share")));
        makeFile(QStringLiteral("c/KVB/Anx/CommuNaiss.MDB"));
        makeFile(QStringLiteral("c/MAJKVB.INI"));
        makeFile(QStringLiteral("data/Anx/ftpcom.ini"));
        makeFile(QStringLiteral("share/Offices/Offices.txt"));
    }

    void TearDown() override
    {
        // Mappings are not tied to the fixture, so each is cleared here. C and C: name the same
        // drive, and the share is found whatever its case.
        platform::SetDriveFolder(QStringLiteral("C"), QString());
        platform::SetDriveFolder(QStringLiteral("\\\\SERVEUR\\COMPTA"), QString());
        kvbtest::TempTreeTest::TearDown();
    }
};

TEST_F(Paths, FindsExistingFilesWhateverTheCase)
{
    struct Case {
        const char* windowsPath;
        const char* native;
    };
    // Expected names carry the case found on disk, not the one asked for. Three .. after C:\KVB
    // stop at the root of the drive, and doubled separators count as one.
    const Case cases[] = {
        {"C:\\MAJKVB.INI", "c/MAJKVB.INI"},
        {"c:\\majkvb.ini", "c/MAJKVB.INI"},
        {"C:\\kvb\\ANX\\communaiss.mdb", "c/KVB/Anx/CommuNaiss.MDB"},
        {"C:/Kvb/Anx/", "c/KVB/Anx/"},                  // a final separator stays
        {"C:\\KVB\\", "c/KVB/"},
        {"C:\\", "c/"},
        {"C:", "c"},
        {"C:\\KVB\\..\\..\\..\\MAJKVB.INI", "c/MAJKVB.INI"}, // never above the drive's root
        {"C:\\KVB\\.\\anx\\\\CommuNaiss.mdb", "c/KVB/Anx/CommuNaiss.MDB"},
        {"anx\\FTPCOM.INI", "data/Anx/ftpcom.ini"},       // relative: the data folder
        {"\\\\serveur\\compta\\OFFICES\\offices.TXT", "share/Offices/Offices.txt"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(platform::MapPath(QLatin1String(c.windowsPath)), path(QLatin1String(c.native))) << c.windowsPath;
}

TEST_F(Paths, MissingTailKeepsTheCaseGiven)
{
    // The parts that exist take the spelling on disk, kvb\anx becoming KVB/Anx; from the first
    // missing part on, the text given is kept, so a file created there gets the name the caller
    // chose.
    EXPECT_EQ(platform::MapPath(QStringLiteral("c:\\kvb\\anx\\Nouveau\\Fichier.TXT")),
              path(QStringLiteral("c/KVB/Anx/Nouveau/Fichier.TXT")));
    EXPECT_EQ(platform::MapPath(QStringLiteral("Impressions\\")), path(QStringLiteral("data/Impressions/")));
}

TEST_F(Paths, UnknownDrivesAndSharesLiveUnderTheDrivesRoot)
{
    // An unregistered drive has a folder named by its small letter, and a share goes to
    // unc/server/part, so X:\COMPTA is looked up in drives/x.
    makeFile(QStringLiteral("drives/x/Compta/KVB.MDB"));
    EXPECT_EQ(platform::MapPath(QStringLiteral("X:\\COMPTA\\kvb.mdb")), path(QStringLiteral("drives/x/Compta/KVB.MDB")));
    EXPECT_EQ(platform::MapPath(QStringLiteral("Y:\\Dossier")), path(QStringLiteral("drives/y/Dossier")));
    EXPECT_EQ(platform::MapPath(QStringLiteral("\\\\Autre\\Part\\a.txt")), path(QStringLiteral("drives/unc/Autre/Part/a.txt")));
    EXPECT_EQ(platform::DriveFolder(QStringLiteral("y")), path(QStringLiteral("drives/y")));
    EXPECT_EQ(platform::DriveFolder(QStringLiteral("c:")), path(QStringLiteral("c")));
}

TEST_F(Paths, RelativePathsTakeTheBaseGiven)
{
    makeFile(QStringLiteral("windows/KVB.INI"));
    EXPECT_EQ(platform::MapPath(QStringLiteral("kvb.ini"), path(QStringLiteral("windows"))), path(QStringLiteral("windows/KVB.INI")));
    // The base may itself be a Windows path, and .. is applied after joining: C:\kvb with
    // ..\MAJKVB.ini ends in the root of C:.
    EXPECT_EQ(platform::MapPath(QStringLiteral("..\\MAJKVB.ini"), QStringLiteral("C:\\kvb")), path(QStringLiteral("c/MAJKVB.INI")));
    // An empty path stays empty and does not turn into the base folder.
    EXPECT_EQ(platform::MapPath(QString()), QString());
}

TEST_F(Paths, NativeAbsolutePathsStayNative)
{
    // Native paths get the same search by case, so DATA/anx finds data/Anx.
    EXPECT_EQ(platform::MapPath(path(QStringLiteral("DATA/anx/FTPCOM.ini"))), path(QStringLiteral("data/Anx/ftpcom.ini")));
    EXPECT_EQ(platform::MapPath(QStringLiteral("/")), QStringLiteral("/"));
}

TEST_F(Paths, WindowsTextOfANativePathMapsBackToIt)
{
    struct Case {
        const char* native;
        const char* windows;
    };
    // Each pair is checked in both directions. A share comes back in capitals, although SetUp
    // registered it as Serveur\Compta.
    const Case cases[] = {
        {"c/KVB/Anx/CommuNaiss.MDB", "C:\\KVB\\Anx\\CommuNaiss.MDB"},
        {"c/KVB/", "C:\\KVB\\"},
        {"c/", "C:\\"},
        {"share/Offices/Offices.txt", "\\\\SERVEUR\\COMPTA\\Offices\\Offices.txt"},
        {"drives/x/Compta", "X:\\Compta"},
        {"drives/unc/Autre/Part/a.txt", "\\\\Autre\\Part\\a.txt"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(platform::ToWindowsPath(path(QLatin1String(c.native))), QLatin1String(c.windows)) << c.native;
        EXPECT_EQ(platform::MapPath(QLatin1String(c.windows)), path(QLatin1String(c.native))) << c.windows;
    }
    // A folder under no known drive only has its slashes turned, and the leading backslash is
    // enough for MapPath to bring it back.
    const QString elsewhere = QStringLiteral("/usr/share/doc");
    EXPECT_EQ(platform::ToWindowsPath(elsewhere), QStringLiteral("\\usr\\share\\doc"));
    EXPECT_EQ(platform::MapPath(platform::ToWindowsPath(elsewhere)), elsewhere);
    EXPECT_EQ(platform::ToWindowsPath(QStringLiteral("Anx/x.txt")), QStringLiteral("Anx\\x.txt"));
}

// What the user is shown is the folder as this machine writes it.
TEST_F(Paths, AShownPathIsTheNativeOne)
{
    EXPECT_EQ(platform::ShownPath(QStringLiteral("C:\\KVB\\Anx\\")), path(QStringLiteral("c/KVB/Anx/")));
    EXPECT_EQ(platform::ShownPath(platform::ToWindowsPath(QStringLiteral("/usr/share/doc/"))), QStringLiteral("/usr/share/doc/"));
    EXPECT_EQ(platform::ShownPath(QString()), QString());
}

TEST_F(Paths, InsideAFolderRefusesWhatLeavesIt)
{
    const QString folder = path(QStringLiteral("data/Anx"));
    EXPECT_EQ(platform::MapPathInside(QStringLiteral("FTPCOM.INI"), folder), path(QStringLiteral("data/Anx/ftpcom.ini")));
    // A .. inside the path is accepted as long as the result stays in the folder, even when the
    // part it cancels does not exist.
    EXPECT_EQ(platform::MapPathInside(QStringLiteral("sous\\..\\neuf.txt"), folder), path(QStringLiteral("data/Anx/neuf.txt")));
    // The link lies in the folder but leads out of it, so the check must follow links and not just
    // compare text. This holds for lien\neuf.txt too, which does not exist yet.
    ASSERT_TRUE(QFile::link(path(QStringLiteral("c")), path(QStringLiteral("data/Anx/lien"))));
    for (const char* outside : {"..\\secret.txt", "C:\\MAJKVB.INI", "/etc/passwd", "lien\\MAJKVB.INI", "lien\\neuf.txt"}) {
        try {
            platform::MapPathInside(QLatin1String(outside), folder);
            ADD_FAILURE() << outside << " accepted";
        } catch (const platform::Error& e) {
            EXPECT_EQ(e.number(), platform::err::PathFileAccess) << outside;
        }
    }
}

TEST_F(Paths, BadDriveNamesRaise)
{
    // A drive is one letter, with or without a colon, and a share needs both server and share
    // name; anything else raises instead of being stored.
    for (const char* drive : {"", "CD", "1:", "\\\\serveur"}) {
        try {
            platform::SetDriveFolder(QLatin1String(drive), path(QStringLiteral("c")));
            ADD_FAILURE() << drive << " accepted";
        } catch (const platform::Error& e) {
            EXPECT_EQ(e.number(), platform::err::InvalidProcedureCall) << drive;
        }
    }
}

TEST(PathText, FolderTextHelpers)
{
    struct Case {
        const char* text;
        const char* withBackslash;
        const char* withoutBackslash;
        const char* folder;
        const char* fileName;
    };
    const Case cases[] = {
        {"C:\\Compta\\KVB.MDB", "C:\\Compta\\KVB.MDB\\", "C:\\Compta\\KVB.MDB", "C:\\Compta\\", "KVB.MDB"},
        {"C:\\Compta\\", "C:\\Compta\\", "C:\\Compta", "C:\\Compta\\", ""},
        {"C:\\", "C:\\", "C:\\", "C:\\", ""},
        {"/home/kvb/x", "/home/kvb/x\\", "/home/kvb/x", "/home/kvb/", "x"},
        {"/home/kvb/", "/home/kvb/", "/home/kvb", "/home/kvb/", ""},
        {"KVB.MDB", "KVB.MDB\\", "KVB.MDB", "", "KVB.MDB"},
        {"", "", "", "", ""},
    };
    for (const Case& c : cases) {
        const QString text = QLatin1String(c.text);
        EXPECT_EQ(platform::WithTrailingBackslash(text), QLatin1String(c.withBackslash)) << c.text;
        EXPECT_EQ(platform::WithoutTrailingBackslash(text), QLatin1String(c.withoutBackslash)) << c.text;
        EXPECT_EQ(platform::FolderOfPath(text), QLatin1String(c.folder)) << c.text;
        EXPECT_EQ(platform::FileNameOfPath(text), QLatin1String(c.fileName)) << c.text;
    }
}

} // namespace
