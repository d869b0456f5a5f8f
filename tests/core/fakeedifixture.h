// A workstation whose EDI component is our stand-in (tests/tools/fakeedi): a fresh tree, KVB.INI
// inside it naming the stand-in, copied under a name of this test program's own so that the
// process-name waits never see another test's component.
#pragma once

#include "core/settings/programini.h"
#include "platform/os/ini/inifile.h"
#include "tests/support/temptree.h"

#include <QFile>
#include <unistd.h>

namespace kvbtest {

// The stand-in's name in a test tree, of this test program's own.
inline QString FakeEdiName()
{
    return QStringLiteral("wexedicdc%1.exe").arg(::getpid());
}

// The stand-in copied into folder under a name of this test program's own and named by the
// program ini as the workstation's component; answers its path.
inline QString InstallFakeEdi(const QString& folder)
{
    const QString component = QDir(folder).filePath(FakeEdiName());
    EXPECT_TRUE(QFile::copy(QStringLiteral(KVBTEST_FAKE_EDI), component));
    platform::WritePrivateProfileString(QStringLiteral("PARAM"), QStringLiteral("EDI_PROG"), component,
                                        kvb::ProgramIniPath());
    return component;
}

class FakeEdiTest : public TempTreeTest {
protected:
    void SetUp() override
    {
        TempTreeTest::SetUp();
        kvb::SetProgramIniPath(path(QStringLiteral("windows/KVB.INI")));
        InstallFakeEdi(path(QString()));
    }

    void TearDown() override
    {
        kvb::SetProgramIniPath(QString());
        TempTreeTest::TearDown();
    }

    // Where the stand-in lives, under a name no other test program uses.
    QString component() const { return path(FakeEdiName()); }

    void setProgramParam(const QString& key, const QString& value) const
    {
        platform::WritePrivateProfileString(QStringLiteral("PARAM"), key, value, kvb::ProgramIniPath());
    }

    // What the test asks of the stand-in, in the request it will read.
    static void script(const QString& file, const QString& key, const QString& value)
    {
        platform::WritePrivateProfileString(QStringLiteral("FAKEEDI"), key, value, file);
    }
};

} // namespace kvbtest
