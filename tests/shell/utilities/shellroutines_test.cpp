#include "shell/utilities/shellroutines.h"
#include "tests/core/programtreefixture.h"

#include <QDir>
#include <QFile>

namespace {

class ShellRoutinesTest : public kvbtest::ProgramTreeTest {};

TEST_F(ShellRoutinesTest, AdvanceDraftIsTheDraftWithAvBeforeItsExtension)
{
    const QString draft = path(QStringLiteral("work/KVB3.TMP"));
    EXPECT_EQ(kvb::AdvanceDraftPath(draft), path(QStringLiteral("work/KVB3AV.TMP")));
    QDir().mkpath(path(QStringLiteral("work")));

    // A workstation without an advance draft: false, and an empty one is left behind.
    EXPECT_FALSE(kvb::HasAdvanceDraft(draft));
    ASSERT_TRUE(QFile::exists(path(QStringLiteral("work/KVB3AV.TMP"))));
    EXPECT_EQ(QFileInfo(path(QStringLiteral("work/KVB3AV.TMP"))).size(), 0);

    makeFile(QStringLiteral("work/KVB3AV.TMP"), "ligne");
    EXPECT_TRUE(kvb::HasAdvanceDraft(draft));
}

TEST_F(ShellRoutinesTest, QmrNeitherRunningNorInstalledDoesNothingAndTheCardCheckAnswersNothing)
{
    kvb::LaunchQmr(true);
    EXPECT_EQ(kvb::CallVerifCarteNotaire(), QString());
}

} // namespace
