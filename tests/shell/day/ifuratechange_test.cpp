#include "shell/day/ifuratechange.h"

#include "core/records/prefs.h"
#include "platform/os/programfolders.h"
#include "tests/core/maindbfixture.h"

#include <gtest/gtest.h>

namespace {

using kvb::Pref;

class IfuRateChange : public kvbtest::MainDbTest {
protected:
    void SetUp() override
    {
        MainDbTest::SetUp();
        platform::ProgramFolders::setData(path(QStringLiteral("data")));
        makeFile(QStringLiteral("data/ANX/IFU/IFU-CHGT-TAUX.TXT"),
                 "[PARAM]\r\nDATE_APPLICATION=01/01/2025\r\nPRELOBLI=12,8\r\nCSG=10,6\r\nCRDS=0,5\r\nPREL=4,5\r\n"
                 "CA=0,3\r\nRSA=2\r\n");
    }
    void TearDown() override
    {
        platform::ProgramFolders::setData(QString());
        MainDbTest::TearDown();
    }
};

TEST_F(IfuRateChange, TheNewRatesApplyOnceTheAccountingDateIsPastTheirDate)
{
    kvb::WritePref(Pref::DateComptable, QStringLiteral("01/01/2025"));
    kvb::ApplyIfuRateChange();
    EXPECT_EQ(kvb::ReadPref(Pref::IfuTauxPrelevementObligatoire), QString());

    kvb::WritePref(Pref::DateComptable, QStringLiteral("02/01/2025"));
    kvb::ApplyIfuRateChange();
    EXPECT_EQ(kvb::ReadPref(Pref::IfuTauxPrelevementObligatoire), QStringLiteral("12,80"));
    EXPECT_EQ(kvb::ReadPref(Pref(385)), QStringLiteral("10,60"));
    EXPECT_EQ(kvb::ReadPref(Pref(389)), QStringLiteral("2,00"));
    EXPECT_EQ(kvb::ReadPref(Pref::IfuTauxPrelevementsSociaux), QStringLiteral("17,90"));
    EXPECT_EQ(kvb::ReadPref(Pref(431)), QStringLiteral("01/01/2025"));

    // Applied once: a rate changed since stays.
    kvb::WritePref(Pref::IfuTauxPrelevementObligatoire, QStringLiteral("12,00"));
    kvb::ApplyIfuRateChange();
    EXPECT_EQ(kvb::ReadPref(Pref::IfuTauxPrelevementObligatoire), QStringLiteral("12,00"));
}

} // namespace
