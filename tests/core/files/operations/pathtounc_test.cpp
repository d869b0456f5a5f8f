/*
 * Checks the change of a drive path into its network form, and that both forms lead to the same
 * place on this machine. The drives and shares are set through platform::SetDriveFolder and
 * withdrawn after each test.
 */
#include "core/files/operations/pathtounc.h"
#include "tests/support/temptree.h"

#include <QSysInfo>

namespace {

class PathToUncTest : public kvbtest::TempTreeTest {
protected:
    void TearDown() override
    {
        // The settings are held outside the fixture, so they are taken back with an empty folder
        // lest they reach later tests.
        platform::SetDriveFolder(QStringLiteral("S:"), QString());
        platform::SetDriveFolder(QStringLiteral("\\\\SERVEUR\\Compta"), QString());
        kvbtest::TempTreeTest::TearDown();
    }
};

TEST_F(PathToUncTest, DrivePathsTakeTheirNetworkFormOthersStayAsTheyAre)
{
    platform::SetDriveFolder(QStringLiteral("S:"), path(QStringLiteral("partage")));
    // S: and the share lead to the same folder, which is what ties one to the other.
    platform::SetDriveFolder(QStringLiteral("\\\\SERVEUR\\Compta"), path(QStringLiteral("partage")));
    const QString host = QSysInfo::machineHostName();
    ASSERT_FALSE(host.isEmpty());
    // S: becomes the share, written COMPTA in capitals, while a path already in network form keeps
    // its case. C: takes the machine's name. D: has no folder set, 1: is no drive letter and C:
    // has no backslash after it, so they come back unchanged.
    const struct {
        QString path;
        QString unc;
    } cases[] = {
        {QStringLiteral("S:\\Data\\x"), QStringLiteral("\\\\SERVEUR\\COMPTA\\Data\\x")},
        {QStringLiteral("C:\\Data\\x"), QStringLiteral("\\\\") + host + QStringLiteral("\\Data\\x")},
        {QStringLiteral("\\\\SERVEUR\\Compta\\x"), QStringLiteral("\\\\SERVEUR\\Compta\\x")},
        {QStringLiteral("\\home\\kvb\\data\\"), QStringLiteral("\\home\\kvb\\data\\")},
        {QStringLiteral("D:\\Data\\x"), QStringLiteral("D:\\Data\\x")},
        {QStringLiteral("1:\\x"), QStringLiteral("1:\\x")},
        {QStringLiteral("C:"), QStringLiteral("C:")},
        {QString(), QString()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(kvb::PathToUnc(c.path), c.unc) << c.path.toStdString();
}

TEST_F(PathToUncTest, TheNetworkFormLeadsToTheSameFolderOnThisMachine)
{
    platform::SetDriveFolder(QStringLiteral("S:"), path(QStringLiteral("partage")));
    platform::SetDriveFolder(QStringLiteral("\\\\SERVEUR\\Compta"), path(QStringLiteral("partage")));
    makeFile(QStringLiteral("partage/Data/EDI-AO/a.txt"));
    for (const QString& drivePath : {QStringLiteral("S:\\Data\\EDI-AO\\a.txt"), QStringLiteral("C:\\KVB\\EDI-AO\\a.txt")})
        EXPECT_EQ(platform::MapPath(kvb::PathToUnc(drivePath)), platform::MapPath(drivePath)) << drivePath.toStdString();
}

} // namespace
