// The print log of receipts and letter-cheques, the finalising of a piece and the duplicates.
#include "payments/printlog/lcriduplicate.h"
#include "payments/printlog/printlog.h"
#include "core/users/currentuser.h"
#include "platform/vb/variant/conversions.h"
#include "tests/accounts/accountsdbfixture.h"

namespace {

class PrintLogTest : public kvbtest::AccountsDbTest {
protected:
    void SetUp() override
    {
        AccountsDbTest::SetUp();
        kvb::SetCurrentUserRef(QStringLiteral("ABC"));
    }

    void TearDown() override
    {
        kvb::SetCurrentUserRef(QString());
        AccountsDbTest::TearDown();
    }

    kvb::LcriRow row(const QString& piece, const QString& text = QStringLiteral("RECU\r\n"))
    {
        kvb::LcriRow r;
        r.numEcr = 41;
        r.noEcr = 123;
        r.piece = piece;
        r.date = QDate(2026, 3, 16);
        r.total = 1750.5;
        r.numJl = 1;
        r.numCpt = 7;
        r.address = {QStringLiteral("M. DUPONT"), QStringLiteral("12 rue des Lilas"), QString(), QString(), QStringLiteral("75011 PARIS")};
        r.payee = {QStringLiteral("DUPONT****"), QString()};
        r.text = text;
        return r;
    }

    QString value(const QString& sql, const QList<platform::Variant>& parameters = {})
    {
        platform::db::Recordset rs = db.OpenRecordset(sql, 0, parameters);
        return rs.Eof() ? QString() : platform::CStr(rs.Value(0));
    }
};

TEST_F(PrintLogTest, APieceReprintedRewritesItsRowAndANewNumberMakesANewOne)
{
    const qint32 first = kvb::RecordLcriRow(row(QStringLiteral("R0000815")));
    db.Execute("UPDATE LCRI SET ETAT=1 WHERE NUM=?", {first});
    EXPECT_EQ(kvb::RecordLcriRow(row(QStringLiteral("R0000815"), QStringLiteral("BIS\r\n"))), first);
    EXPECT_EQ(value("SELECT ETAT FROM LCRI WHERE NUM=?", {first}), QStringLiteral("0"));
    EXPECT_EQ(value("SELECT DUPLI FROM LCRI WHERE NUM=?", {first}), QStringLiteral("BIS\r\n"));
    const qint32 second = kvb::RecordLcriRow(row(QStringLiteral("R0000816")));
    EXPECT_GT(second, first);
    EXPECT_EQ(value("SELECT ADR5 & '|' & ORD1 & '|' & TOTAL & '|' & NOECR FROM LCRI WHERE NUM=?", {second}),
              QStringLiteral("75011 PARIS|DUPONT****|1750,5|123"));
}

TEST_F(PrintLogTest, FinalisingStampsTheEntryConfirmsThePrintAndDropsThePendingRow)
{
    addLine(123, QDate(2026, 3, 16));
    addLine(123, QDate(2026, 3, 16));
    addLine(123, QDate(2026, 3, 16), 9);
    db.Execute("INSERT INTO LCR (NOECR, LCR) VALUES (123, 'R')");
    const qint32 lcr = value("SELECT MAX(NUM) FROM LCR").toInt();
    db.Execute("INSERT INTO RECUDELAI (NOECR, DATEKVB, PIECE) VALUES (123, ?, 'R')", {QDate(2026, 3, 16)});
    const qint32 spoiled = kvb::RecordLcriRow(row(QStringLiteral("R0000815")));
    const qint32 log = kvb::RecordLcriRow(row(QStringLiteral("R0000816")));

    kvb::FinalisePiece(123, false, QStringLiteral("R0000816"), log, lcr);

    EXPECT_EQ(count("SELECT NUM FROM ECR WHERE PIECE='R0000816' AND NUMLCRI=?", {log}), 2);
    EXPECT_EQ(count("SELECT NUM FROM ECR WHERE AVANCE=9 AND NUMLCRI=?", {log}), 0) << "the advance line is another list's";
    EXPECT_EQ(value("SELECT ETAT FROM LCRI WHERE NUM=?", {log}), QStringLiteral("1"));
    EXPECT_EQ(value("SELECT ETAT FROM LCRI WHERE NUM=?", {spoiled}), QStringLiteral("0")) << "a spoiled form stays cancelled";
    EXPECT_EQ(value("SELECT PIECE FROM RECUDELAI WHERE NOECR=123"), QStringLiteral("R0000816"));
    EXPECT_EQ(count("SELECT NUM FROM LCR", {}), 0);
}

TEST_F(PrintLogTest, ASkippedPieceEmptiesThePieceAndPointsToNoLogRow)
{
    addLine(124, QDate(2026, 3, 16));
    db.Execute("UPDATE ECR SET PIECE='L', NUMLCRI=5");
    db.Execute("INSERT INTO LCR (NOECR, LCR) VALUES (124, 'L')");
    kvb::FinalisePiece(124, false, QString(), 0, value("SELECT MAX(NUM) FROM LCR").toInt());
    EXPECT_EQ(value("SELECT PIECE & '|' & NUMLCRI FROM ECR WHERE NOECR=124"), QStringLiteral("|0"));
}

TEST_F(PrintLogTest, NoDuplicateWithoutARowOrItsText)
{
    EXPECT_FALSE(kvb::PrintLcriDuplicata(0));
    // Rows written before duplicates existed keep no text.
    db.Execute("INSERT INTO LCRI (ETAT, PIECE) VALUES (1, 'R0000815')");
    EXPECT_FALSE(kvb::PrintLcriDuplicata(value("SELECT MAX(NUM) FROM LCRI").toInt()));
}

TEST(LcriDuplicateColumns, TheLastEightySixColumnsOfTheWidestLineShow)
{
    const struct {
        QString text;
        qsizetype first;
    } cases[] = {
        {QString(85, u'x') + QStringLiteral("\r\ncourt\r\n"), 1},
        {QString(86, u'x'), 1},
        {QString(100, u'x') + QStringLiteral("   "), 15},
        {QStringLiteral("\t") + QString(80, u'x'), 2}, // a tab measures 7 blanks
        {QStringLiteral("\r\n\r\nfin"), 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(kvb::DuplicateFirstColumn(kvb::DuplicateLines(c.text)), c.first) << c.text.size();
    EXPECT_EQ(kvb::DuplicateLines(QStringLiteral("a\r\n\r\nb\r\n")), QStringList({QStringLiteral("a"), QString(), QStringLiteral("b")}));
}

} // namespace
