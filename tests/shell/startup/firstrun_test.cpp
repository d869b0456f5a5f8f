#include "shell/startup/firstrun.h"

#include "core/settings/programini.h"
#include "shell/ui/years/yearlist.h"
#include "tests/core/programtreefixture.h"
#include "tests/shell/openerfixture.h"

#include <QFileInfo>

namespace {

class FirstRunTest : public kvbtest::ProgramTreeTest {
protected:
    QStringList menuCaptions()
    {
        kvbtest::RecordingYearWindow window;
        kvb::LoadExerciceList(window.Years(), window.YearMenu(), window.mainWindow);
        QStringList captions;
        for (int index : window.YearMenu().Indices())
            captions << window.YearMenu().Caption(index);
        return captions;
    }

    const QDate today{2026, 3, 15};
};

TEST_F(FirstRunTest, EmptyDataFolderGetsTheOfficeYearAndTheDemonstration)
{
    ASSERT_TRUE(kvb::PrepareFirstRun(path(QStringLiteral("data/Office")), today));
    platform::ProgramFolders::setData(path(QStringLiteral("data/Office")));

    EXPECT_EQ(menuCaptions(), (QStringList{QStringLiteral("Comptabilité 'ETUDE' du 01/01/2026 au 15/03/2026"),
                                           QStringLiteral("-"), QStringLiteral("Comptabilité 'ESSAI' au 15/03/2026")}));
    EXPECT_EQ(kvb::ReadProgramParam(QStringLiteral("USER"), QString()), QStringLiteral("1"));
}

TEST_F(FirstRunTest, WhatExistsIsLeftAsItIs)
{
    kvb::WriteProgramParam(QStringLiteral("USER"), QStringLiteral("3"));
    ASSERT_TRUE(kvb::PrepareFirstRun(path(QStringLiteral("data")), today));
    const QDateTime made = QFileInfo(path(QStringLiteral("data/KVB.MDB"))).lastModified();

    ASSERT_TRUE(kvb::PrepareFirstRun(path(QStringLiteral("data")), QDate(2027, 1, 5)));

    EXPECT_EQ(QFileInfo(path(QStringLiteral("data/KVB.MDB"))).lastModified(), made);
    EXPECT_EQ(menuCaptions().first(), QStringLiteral("Comptabilité 'ETUDE' du 01/01/2026 au 15/03/2026"));
    EXPECT_EQ(kvb::ReadProgramParam(QStringLiteral("USER"), QString()), QStringLiteral("3"));
}

} // namespace
