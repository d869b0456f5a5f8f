#include "core/edi/componentattachments.h"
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

const QByteArray officefoldersThree = "[PARAM]\r\nNBRE=3\r\n[OFFICE_01]\r\nCRPCEN=11001\r\n"
                                      "[OFFICE_02]\r\nCRPCEN= 22002 \r\n[OFFICE_03]\r\nCRPCEN=33003\r\n";

TEST_F(OfficeFoldersTest, ASingleOfficeOrOfficeOneUsesTheDataFolder)
{
    for (const char* code : {"11001", "99999"}) {
        offices(officefoldersThree);
        db.Execute("DELETE FROM PREF WHERE NUM = 16");
        PutPref(db, Pref::Crpcen, QString::fromLatin1(code));
        kvb::InitOfficeFolders();
        const QString data = kvb::GetDataFolder();
        EXPECT_EQ(kvb::OfficeFolders().Root, data);
        EXPECT_EQ(kvb::OfficeFolders().ClosingPrints, data + QStringLiteral("Cloj\\"));
        EXPECT_EQ(kvb::OfficeFolders().RtfLetters, data + QStringLiteral("Courriers RTF\\"));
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
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("data/Offices/22002/DAS2"))));
}

TEST_F(OfficeFoldersTest, CopyToComponentsFolderRenamesAndPrefixes)
{
    offices(officefoldersThree);
    PutPref(db, Pref::Crpcen, QStringLiteral("33003"));
    kvb::InitOfficeFolders();
    makeFile(QStringLiteral("data/in/Releve-2024.xml"), "<x/>");
    const QString source = kvb::GetDataFolder() + QStringLiteral("in\\Releve-2024.xml");
    const struct {
        QString prefix;
        QString find;
        QString replacement;
        QString expected;
    } cases[] = {
        {QStringLiteral("P_"), QStringLiteral("2024"), QStringLiteral("N"), QStringLiteral("P_Releve-N.xml")},
        {QStringLiteral("***"), QStringLiteral("releve"), QStringLiteral("x"), QStringLiteral("Releve-2024.xml")}, // case counts
        {QStringLiteral("A"), QStringLiteral("***"), QStringLiteral("x"), QStringLiteral("AReleve-2024.xml")},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(kvb::CopyToComponentsFolder(7, source, c.prefix, c.find, c.replacement));
        EXPECT_EQ(fileBytes(QStringLiteral("data/Offices/33003/Components/7/") + c.expected), QByteArray("<x/>"))
            << c.expected.toStdString();
    }
    EXPECT_FALSE(kvb::CopyToComponentsFolder(7, source + QStringLiteral(".none"), QString(), QString(), QString()));
}

} // namespace
