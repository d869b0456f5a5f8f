// The CFONB 160 transfer file, compared byte for byte with files written by hand from the record
// layouts: Windows-1252, 160 characters and CR LF per record.
#include "payments/transferslip/transferfile.h"
#include "platform/os/files/textfile.h"
#include "tests/support/temptree.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

class TransferFileTest : public kvbtest::TempTreeTest {
protected:
    static kvb::TransferFileIssuer issuer(bool euro)
    {
        return {.emitter = QStringLiteral("123456"),
                .bankCode = QStringLiteral("30003"),
                .branch = QStringLiteral("01234"),
                .account = QStringLiteral("00012345678"),
                .officeName = QStringLiteral("SCP MARTIN ET ASSOCIES NOTAIRES"),
                .date = QDate(2026, 3, 16),
                .euro = euro};
    }

    // 100.00 to a two-line name, 20.50 to a beneficiary known by its IBAN only, 3.00.
    static std::vector<kvb::TransferFileOrder> orders()
    {
        return {{41, 100.0, QStringLiteral("DUPONT JEAN\r\nET MARIE CLAIRE"), QStringLiteral("30004"),
                 QStringLiteral("00456"), QStringLiteral("12345678901"),
                 QStringLiteral("VIREMENT VENTE DUPONT / RÉGIE LES ÉRABLES")},
                {42, 20.5, QStringLiteral("SARL IBAN SEUL"), QString(), QString(), QString(), QStringLiteral("RESTITUTION DEPOT")},
                {45, 3.0, QStringLiteral("MARTIN"), QStringLiteral("10278"), QStringLiteral("00789"),
                 QStringLiteral("98765432109"), QStringLiteral("FRAIS")}};
    }

    static QByteArray golden(const char* name)
    {
        QFile file(QStringLiteral(KVBTEST_TRANSFERSLIP) + QLatin1Char('/') + QLatin1String(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

TEST_F(TransferFileTest, RecordsEqualTheGoldenFiles)
{
    struct Case {
        bool oneRemittance;
        bool euro;
        const char* file;
        int records;
    };
    for (const Case& c : {Case{false, false, "vrt-each-franc.txt", 9}, Case{false, true, "vrt-each-euro.txt", 9},
                          Case{true, false, "vrt-one-franc.txt", 5}, Case{true, true, "vrt-one-euro.txt", 5}}) {
        const QStringList records = kvb::TransferFileRecords(issuer(c.euro), orders(), c.oneRemittance);
        EXPECT_EQ(records.size(), c.records) << c.file;
        for (const QString& record : records)
            EXPECT_EQ(record.size(), 160) << c.file << " " << record.toStdString();
        const QString written = path(QStringLiteral("VRT.TXT"));
        platform::WriteTextLines(written, records);
        QFile file(written);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray expected = golden(c.file);
        ASSERT_FALSE(expected.isEmpty()) << c.file;
        EXPECT_EQ(file.readAll(), expected) << c.file;
    }
}

TEST_F(TransferFileTest, EachRemittanceRepeatsItsOwnAmountAndOneRemittanceSumsThem)
{
    const QStringList each = kvb::TransferFileRecords(issuer(true), orders(), false);
    EXPECT_EQ(each[2].mid(102, 16), QStringLiteral("0000000000010000"));
    EXPECT_EQ(each[5].mid(102, 16), QStringLiteral("0000000000002050"));
    EXPECT_EQ(each[8].mid(102, 16), QStringLiteral("0000000000000300"));
    EXPECT_EQ(each[3].mid(54, 7), QStringLiteral("0000042")) << "each header names its own entry";
    const QStringList one = kvb::TransferFileRecords(issuer(true), orders(), true);
    EXPECT_EQ(one.last().mid(102, 16), QStringLiteral("0000000000012350"));
    EXPECT_EQ(one.first().mid(54, 7), QStringLiteral("0000041"));
    EXPECT_EQ(one.first().mid(80, 1), QStringLiteral("E"));
    EXPECT_EQ(kvb::TransferFileRecords(issuer(false), orders(), true).first().mid(80, 1), QStringLiteral(" "));
}

TEST_F(TransferFileTest, BeneficiaryLineBreaksBecomeOneBlankAfterTheCut)
{
    const kvb::TransferFileOrder order{7, 1.0, QStringLiteral("A\rB\tC\nD\r\nE"), {}, {}, {}, {}};
    EXPECT_EQ(kvb::TransferDetailRecord(issuer(true), order).mid(30, 24), QStringLiteral("A B C D E").leftJustified(24));
    EXPECT_TRUE(kvb::TransferFileRecords(issuer(true), {}, true).isEmpty());
    EXPECT_EQ(kvb::TransferCents(0.1 + 0.2), 30);
}

} // namespace
