#include "shell/day/ifuratechange.h"

#include "core/records/prefs/prefs.h"
#include "platform/os/paths/programfolders.h"
#include "tests/core/maindbfixture.h"

#include <QFile>
#include <QRandomGenerator>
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

TEST_F(IfuRateChange, AMissingRateReadsAsZero)
{
    makeFile(QStringLiteral("data/ANX/IFU/IFU-CHGT-TAUX.TXT"),
             "[PARAM]\r\nDATE_APPLICATION=01/01/2025\r\nPRELOBLI=12,8\r\nCSG=9,2\r\nCRDS=0,5\r\nPREL=7,5\r\nCA=0,3\r\n");
    kvb::WritePref(Pref::DateComptable, QStringLiteral("02/01/2025"));
    kvb::WritePref(Pref(389), QStringLiteral("2,00"));
    kvb::ApplyIfuRateChange();
    EXPECT_EQ(kvb::ReadPref(Pref(389)), QStringLiteral("0,00"));
    EXPECT_EQ(kvb::ReadPref(Pref::IfuTauxPrelevementsSociaux), QStringLiteral("17,50"));
}

// Whatever the file holds, the rates stay as they were or are those the file gives; the date of
// application is written only with them.
TEST_F(IfuRateChange, ADamagedFileNeverBreaksTheOpening)
{
    kvb::WritePref(Pref::DateComptable, QStringLiteral("02/01/2025"));
    QRandomGenerator random(106);
    QList<QByteArray> files;
    for (int i = 0; i < 40; ++i) {
        QByteArray bytes(int(random.bounded(2000)), Qt::Uninitialized);
        for (char& byte : bytes)
            byte = char(random.bounded(256));
        if (i % 2 == 0)
            bytes.prepend("[PARAM]\r\nDATE_APPLICATION=01/01/2025\r\n");
        files.append(bytes);
    }
    files.append("[PARAM]\r\nDATE_APPLICATION=01/01/2025\r\nPRELOBLI=" + QByteArray(100000, '9') + "\r\n");
    files.append("[PARAM]\r\nDATE_APPLICATION=" + QByteArray(5000, '1') + "\r\nCSG=9,2\r\n");
    files.append("[AUTRE]\r\nDATE_APPLICATION=01/01/2025\r\nCSG=9,2\r\n");
    files.append("[PARAM]\r\nDATE_APPLICATION=31/02/2025\r\nCSG=9,2\r\n");
    files.append(QByteArray());
    for (const QByteArray& bytes : files) {
        kvb::WritePref(Pref(431), QString());
        kvb::WritePref(Pref(385), QStringLiteral("8,20"));
        QFile file(path(QStringLiteral("data/ANX/IFU/IFU-CHGT-TAUX.TXT")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
        file.close();
        kvb::ApplyIfuRateChange();
        const bool applied = !kvb::ReadPref(Pref(431)).isEmpty();
        if (!applied)
            EXPECT_EQ(kvb::ReadPref(Pref(385)), QStringLiteral("8,20"));
        else
            EXPECT_EQ(kvb::ReadPref(Pref(431)), QStringLiteral("01/01/2025"));
    }
}

} // namespace
