#include "core/edi/transfers/anfsequence.h"
#include "core/ini/inikeys.h"

#include "tests/core/maindbfixture.h"

namespace {

class AnfSequenceTest : public kvbtest::MainDbTest {
protected:
    void SetUp() override
    {
        MainDbTest::SetUp();
        db.Execute("CREATE TABLE SEQANF (NUM COUNTER, DATECREA DATETIME, DATEMODIF DATETIME, DTEFFET DATETIME, "
                   "NOSEQ SHORT)");
        PutPref(db, kvb::Pref::Crpcen, QStringLiteral("75012"));
    }

    QString iniFile() const { return path(QStringLiteral("data/EDI-LOG/ANF_NUMSEQ.txt")); }
};

TEST_F(AnfSequenceTest, TheLargerOfTableAndFileWins)
{
    QDir().mkpath(path(QStringLiteral("data/EDI-LOG")));
    kvb::WriteIniKey(QStringLiteral("CRPCEN_75012"), QStringLiteral("15/12/2026"), QStringLiteral("7"), iniFile());
    EXPECT_EQ(kvb::GetAnfSeq(QStringLiteral("15/12/2026")), 7); // a new database: the file alone
    EXPECT_EQ(kvb::GetAnfSeq(QStringLiteral("16/12/2026")), 0);

    kvb::SetAnfSeq(QStringLiteral("16/12/2026"), 3);
    kvb::WriteIniKey(QStringLiteral("CRPCEN_75012"), QStringLiteral("16/12/2026"), QStringLiteral("1"), iniFile());
    EXPECT_EQ(kvb::GetAnfSeq(QStringLiteral("16/12/2026")), 3); // the table above the file
}

TEST_F(AnfSequenceTest, SettingTwiceKeepsOneRowAndWritesTheFile)
{
    kvb::SetAnfSeq(QStringLiteral("15/12/2026"), 8);
    kvb::SetAnfSeq(QStringLiteral("15/12/2026"), 9);
    EXPECT_EQ(Count(db, QStringLiteral("SEQANF")), 1);
    EXPECT_EQ(kvb::GetAnfSeq(QStringLiteral("15/12/2026")), 9);
    EXPECT_EQ(kvb::ReadIniKey(QStringLiteral("CRPCEN_75012"), QStringLiteral("15/12/2026"), QString(), iniFile()),
              QStringLiteral("9"));
}

TEST_F(AnfSequenceTest, ATextThatIsNoDateGivesZeroAndWritesNothing)
{
    kvb::SetAnfSeq(QStringLiteral("pas une date"), 4);
    EXPECT_EQ(Count(db, QStringLiteral("SEQANF")), 0);
    EXPECT_FALSE(QFileInfo::exists(iniFile()));
    EXPECT_EQ(kvb::GetAnfSeq(QStringLiteral("pas une date")), 0);
}

} // namespace
