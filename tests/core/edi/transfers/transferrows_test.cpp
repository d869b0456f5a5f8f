#include "core/edi/transfers/cdcvrtlabels.h"
#include "core/edi/transfers/edirequestnumber.h"
#include "core/edi/transfers/transferstate.h"

#include "platform/vb/format/format.h"
#include "tests/core/maindbfixture.h"

namespace {

class TransferRowsTest : public kvbtest::MainDbTest {
protected:
    void SetUp() override
    {
        MainDbTest::SetUp();
        for (const char* table : {"VIREMENTS", "VRTVALID"})
            db.Execute(QStringLiteral("CREATE TABLE %1 (NUM LONG, PIECE TEXT(30), NOEDI LONG, INDICE LONG, "
                                      "AVANCE SHORT, ETAT SHORT, AOTXT MEMO)")
                           .arg(QLatin1String(table)));
        AllowZeroLength(db);
    }

    void add(const char* table, int num, const char* piece, const platform::Variant& noEdi, int indice, int avance = 2,
             const platform::Variant& etat = platform::Variant::Null(), const QString& aoTxt = QString())
    {
        db.Execute(QStringLiteral("INSERT INTO %1 (NUM, PIECE, NOEDI, INDICE, AVANCE, ETAT, AOTXT) VALUES (?, ?, ?, ?, ?, ?, ?)")
                       .arg(QLatin1String(table)),
                   {num, QString::fromLatin1(piece), noEdi, indice, avance, etat, aoTxt});
    }

    std::string numbers()
    {
        platform::db::Recordset rs = db.OpenRecordset(QStringLiteral("SELECT NUM, NOEDI FROM VIREMENTS ORDER BY NUM"));
        QStringList read;
        for (; !rs.Eof(); rs.MoveNext())
            read << platform::Format(rs.Value(0)) + u':' + platform::Format(rs.Value(1));
        return read.join(u' ').toStdString();
    }
};

TEST_F(TransferRowsTest, LaterHeadsSharingANumberTakeTheNextOnesWithTheirLines)
{
    add("VRTVALID", 1, "E000001", 57, 1, 0);
    for (const int head : {10, 20, 30}) {
        add("VIREMENTS", head, "M000010", 40, 1);
        add("VIREMENTS", head + 1, "M000010", 40, 2);
    }
    add("VIREMENTS", 40, "E000011", 41, 1);
    add("VIREMENTS", 50, "E000012", 41, 1);
    add("VIREMENTS", 70, "E000014", platform::Variant::Null(), 1);
    add("VIREMENTS", 80, "E000015", platform::Variant::Null(), 1);
    kvb::RenumberDuplicateNoEdi();
    EXPECT_EQ(numbers(), "10:40 11:40 20:58 21:58 30:59 31:59 40:41 50:60 70: 80:");

    kvb::RenumberDuplicateNoEdi(); // nothing left to repair
    EXPECT_EQ(numbers(), "10:40 11:40 20:58 21:58 30:59 31:59 40:41 50:60 70: 80:");
}

TEST_F(TransferRowsTest, PendingTransfersByMode)
{
    EXPECT_FALSE(kvb::HasPendingVrt(false));
    add("VIREMENTS", 1, "E1", 1, 1, 2, 4); // sent
    add("VIREMENTS", 2, "E2", 2, 1, 9, 0);
    EXPECT_FALSE(kvb::HasPendingVrt(false));
    EXPECT_TRUE(kvb::HasPendingVrt(true));
    add("VIREMENTS", 3, "E3", 3, 1, 2);
    EXPECT_TRUE(kvb::HasPendingVrt(false));
}

TEST_F(TransferRowsTest, ExecutedTransferToTheTaxOffice)
{
    add("VRTVALID", 1, "E1", 1, 1, 0, 1, QStringLiteral("[AO]\r\nNOMCLEEXT=DGI\r\n"));
    add("VRTVALID", 2, "E2", 2, 1, 0, 4, QStringLiteral("[AO]\r\nNOMCLEEXT=DGI\r\n"));
    add("VRTVALID", 3, "E3", 3, 1, 0, 1, QStringLiteral("[AO]\r\nNOMCLEEXT=CDC\r\n"));
    platform::db::Recordset rs = db.OpenRecordset(QStringLiteral("SELECT * FROM VRTVALID ORDER BY NUM"));
    QList<bool> read;
    for (; !rs.Eof(); rs.MoveNext())
        read << kvb::IsVrtDgiOk(rs);
    EXPECT_EQ(read, (QList<bool>{true, false, false}));
}

TEST(CdcVrtLabelsTest, CaseTransferLabelsUseNonBreakingSpaces)
{
    const kvb::CdcVrtLabels& labels = kvb::InitCdcVrtLabels();
    EXPECT_EQ(labels.oldToDcn, QStringLiteral("TRANSFERT\u00A0ANC.\u00A0DO\u00A0VERS\u00A0DCN"));
    EXPECT_EQ(labels.dcnToNew, QStringLiteral("TRANSFERT\u00A0DCN\u00A0VERS\u00A0NV.\u00A0DO"));
    EXPECT_EQ(labels.caseClosing, QStringLiteral("DEMANDE DE CLOTURE D'AFFAIRE"));
}

} // namespace
