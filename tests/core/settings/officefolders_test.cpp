/*
 * Checks which folder tree an office works in, chosen by looking its code up in Offices.txt: the
 * first office and an unlisted one use the data folder, later ones a folder of their own. A test
 * writes the list and the code, then calls InitOfficeFolders before reading OfficeFolders.
 */
#include "core/settings/officefolders.h"
#include "core/settings/knownfolders.h"
#include "tests/core/maindbfixture.h"

#include <QFileInfo>

namespace {

using kvb::Pref;

class OfficeFoldersTest : public kvbtest::MainDbTest {
protected:
    void offices(const QByteArray& text) const { makeFile(QStringLiteral("data/Offices/Offices.txt"), text); }
};

// The spaces around 22002 are part of the check: the code must still match the parameter.
const QByteArray officefoldersThree = "[PARAM]\r\nNBRE=3\r\n[OFFICE_01]\r\nCRPCEN=11001\r\n"
                                      "[OFFICE_02]\r\nCRPCEN= 22002 \r\n[OFFICE_03]\r\nCRPCEN=33003\r\n";

TEST_F(OfficeFoldersTest, ASingleOfficeOrOfficeOneUsesTheDataFolder)
{
    for (const char* code : {"11001", "99999"}) {
        offices(officefoldersThree);
        // Drops the code of the previous turn, so that PutPref does not add a second row.
        db.Execute("DELETE FROM PREF WHERE NUM = 16");
        PutPref(db, Pref::Crpcen, QString::fromLatin1(code));
        kvb::InitOfficeFolders();
        const QString data = kvb::GetDataFolder();
        EXPECT_EQ(kvb::OfficeFolders().Root, data);
        EXPECT_EQ(kvb::OfficeFolders().ClosingPrints, data + QStringLiteral("Cloj\\"));
        EXPECT_EQ(kvb::OfficeFolders().RtfLetters, data + QStringLiteral("Courriers RTF\\"));
        // For the data folder the paths are given without making the folders.
        EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("data/Cloj"))));
    }
}

TEST_F(OfficeFoldersTest, LaterOfficesHaveTheirOwnFoldersMade)
{
    offices(officefoldersThree);
    PutPref(db, Pref::Crpcen, QStringLiteral("22002"));
    kvb::InitOfficeFolders();
    const QString root = kvb::GetDataFolder() + QStringLiteral("Offices\\22002\\");
    const kvb::OfficeFolderPaths& p = kvb::OfficeFolders();
    EXPECT_EQ(p.Root, root);
    EXPECT_EQ(p.Components, root + QStringLiteral("Components\\"));
    EXPECT_EQ(p.Das2, root + QStringLiteral("DAS2\\"));
    for (const char* made : {"Cloj", "Rbq", "Gestion", "IFU", "VORELI", "Courriers RTF", "Courriers", "DAP", "Components", "FICEN"})
        EXPECT_TRUE(QFileInfo(path(QStringLiteral("data/Offices/22002/") + QLatin1String(made))).isDir()) << made;
    // DAS2 differs from the folders above: its path is given, but the folder is not made.
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("data/Offices/22002/DAS2"))));
}

} // namespace
