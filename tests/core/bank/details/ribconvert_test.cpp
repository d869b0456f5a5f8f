#include "core/bank/details/ribconvert.h"
#include "tests/core/bankdetailsfixture.h"

#include "platform/os/files/textfile.h"
#include "tests/support/errornumber.h"

namespace {

class RibConvertFileIOTest : public kvbtest::BankDetailsTest {
protected:
    void SetUp() override
    {
        kvbtest::BankDetailsTest::SetUp();
        platform::ProgramFolders::setWork(path(QStringLiteral("temp/KVB")));
        QDir().mkpath(path(QStringLiteral("temp/KVB")));
        AddAccount("51200000", "", "BANQUE", "30006-00001-12345678901-89");
        AddThirdParty("ACME", "20041-01005-0500013M026-06");
        AddParty("Maître Martin", "30004-00820-00012345678-18");
        AddParty("Sans RIB", "3000-00820-00012345678-18");
    }

    void TearDown() override
    {
        platform::ProgramFolders::setWork(QString());
        kvbtest::BankDetailsTest::TearDown();
    }

    QString field(const char* table, const char* name, const QString& bank)
    {
        platform::db::Recordset rs = db.OpenRecordset(QStringLiteral("SELECT * FROM ") + QLatin1String(table) +
                                                          " WHERE BQ_CDBQ=?",
                                                      4, {bank});
        return platform::CStr(rs.Value(QLatin1String(name)));
    }
};

TEST_F(RibConvertFileIOTest, ExportsEveryRibOrOne)
{
    const QString exported = path(QStringLiteral("temp/KVB/RIB.TXT"));
    kvb::RibConvertFileIO(1, QString(), QStringLiteral("***"));
    EXPECT_EQ(platform::ReadTextLines(exported), (QStringList{"30006-00001-12345678901-89", "20041-01005-0500013M026-06",
                                                              "30004-00820-00012345678-18"}));
    kvb::RibConvertFileIO(1, QString(), QStringLiteral("20041-01005-0500013M026-06"));
    EXPECT_EQ(platform::ReadTextLines(exported), QStringList{"20041-01005-0500013M026-06"});
}

TEST_F(RibConvertFileIOTest, ImportsTheConvertersAnswers)
{
    platform::WriteTextLines(path(QStringLiteral("data/RIB-IBANBIC.TXT")),
                             {"30006-00001-12345678901-89\tFR76-3000-6000-0112-3456-7890-189-AGRIFRPP",
                              "30006-00001-12345678901-89\tFR00-0000-0000-0000-0000-0000-000-XXXXXXXX",
                              "30004-00820-00012345678-18\tFR76-3000-4008-2000-0123-4567-818-BNPAFRPPXXX"});
    kvb::RibConvertFileIO(2, path(QStringLiteral("data/RIB-IBANBIC.TXT")), QStringLiteral("***"));
    EXPECT_EQ(field("CPT", "BQ_IBAN", "30006"), "FR76 3000 6000 0112 3456 7890 189"); // the first answer wins
    EXPECT_EQ(field("CPT", "BQ_BIC", "30006"), "AGRI FRPP");
    EXPECT_EQ(field("CPT", "BQ_FORMAT", "30006"), "1");
    EXPECT_EQ(field("CPT", "BQ_PAYSBENEF", "30006"), "FRANCE [FR]");
    EXPECT_EQ(field("INTERV", "BQ_IBAN", "30004"), "FR76 3000 4008 2000 0123 4567 818");
    EXPECT_EQ(field("TIERS", "BQ_IBAN", "20041"), ""); // no answer for it
    EXPECT_EQ(field("TIERS", "BQ_FORMAT", "20041"), "0");
}

TEST_F(RibConvertFileIOTest, ImportsOnlyTheRibAsked)
{
    platform::WriteTextLines(path(QStringLiteral("data/answer.txt")),
                             {"30006-00001-12345678901-89\tFR76-3000-6000-0112-3456-7890-189-AGRIFRPP",
                              "30004-00820-00012345678-18\tFR76-3000-4008-2000-0123-4567-818-BNPAFRPPXXX"});
    kvb::RibConvertFileIO(0, path(QStringLiteral("data/answer.txt")), QStringLiteral("30004-00820-00012345678-18"));
    EXPECT_EQ(field("INTERV", "BQ_FORMAT", "30004"), "1");
    EXPECT_EQ(field("CPT", "BQ_FORMAT", "30006"), "0");
}

TEST_F(RibConvertFileIOTest, AnswersPastTheFiveThousandthLineAreIgnored)
{
    QStringList lines;
    for (int line = 0; line < 5000; ++line)
        lines << QStringLiteral("99999-00000-%1-00\tFR00").arg(line, 11, 10, QLatin1Char('0'));
    lines << "30006-00001-12345678901-89\tFR76-3000-6000-0112-3456-7890-189-AGRIFRPP";
    platform::WriteTextLines(path(QStringLiteral("data/answer.txt")), lines);
    kvb::RibConvertFileIO(2, path(QStringLiteral("data/answer.txt")), QStringLiteral("***"));
    EXPECT_EQ(field("CPT", "BQ_FORMAT", "30006"), "0");
}

TEST_F(RibConvertFileIOTest, AMissingAnswerFileIsAnError)
{
    EXPECT_EQ(kvbtest::ErrorOf([this] { kvb::RibConvertFileIO(2, path(QStringLiteral("data/none.txt")), "***"); }), 53);
}

TEST(ConvertRibToIban, ConvertsNothing)
{
    QString iban = QStringLiteral("avant");
    QString bic;
    EXPECT_FALSE(kvb::ConvertRibToIban("30006", "00001", "12345678901", "89", iban, bic, true, true, true));
    EXPECT_EQ(iban, "avant");
}

} // namespace
