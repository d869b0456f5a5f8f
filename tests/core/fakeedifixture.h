// A workstation whose EDI component is our stand-in (tests/tools/fakeedi): a fresh tree, KVB.INI
// inside it naming the stand-in, copied under a name of this test program's own so that the
// process-name waits never see another test's component.
#pragma once

#include "core/settings/programini.h"
#include "platform/os/inifile.h"
#include "tests/support/temptree.h"

#include <QFile>
#include <unistd.h>

namespace kvbtest {

class FakeEdiTest : public TempTreeTest {
protected:
    void SetUp() override
    {
        TempTreeTest::SetUp();
        kvb::SetProgramIniPath(path(QStringLiteral("windows/KVB.INI")));
        ASSERT_TRUE(QFile::copy(QStringLiteral(KVBTEST_FAKE_EDI), component()));
        setProgramParam(QStringLiteral("EDI_PROG"), component());
    }

    void TearDown() override
    {
        kvb::SetProgramIniPath(QString());
        TempTreeTest::TearDown();
    }

    // Where the stand-in lives, under a name no other test program uses.
    QString component() const { return path(QStringLiteral("wexedicdc%1.exe").arg(::getpid())); }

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
