// The lines and balances of the account history window, with the lines still being typed.
#include "core/records/prefs/prefs.h"
#include "entry/history/historylines.h"
#include "tests/entry/postingdbfixture.h"

#include <gtest/gtest.h>

namespace {

// Gives each test the posting database, where addLine puts posted rows in ECR, and a way to build
// lines not yet posted. LoadHistory merges both, so a test sets up the rows and, where a running
// balance matters, the totals in CPT.
class HistoryLinesTest : public kvbtest::PostingDbTest {
protected:
    // Only the account, amount, entry number and label vary. The journal code is fixed at 12 and
    // the fifth field stays empty.
    kvb::TypedHistoryLine typedLine(qint32 numCpt, double mt, const QString& noEcr, const QString& lib)
    {
        return {numCpt, mt, noEcr, QStringLiteral("12"), QString(), lib};
    }

    // Handed to LoadHistory as its last date, and expected back as the date of a typed line, which
    // brings none of its own.
    const QDate day{2026, 3, 16};
};

TEST_F(HistoryLinesTest, ATypedCreditJoinsTheBalanceOfTheAccount)
{
    // The balance starts from the totals in CPT, so the debit is set by hand to agree with the
    // posted line of -40. The typed credit then gives -40 + 100 = 60.
    db.Execute("UPDATE CPT SET DEBIT=40 WHERE NUM=?", {client});
    addLine(5, QDate(2026, 3, 2), 0, client, -40);
    // Both typed lines belong to entry 7, but the one on the fees account must be left out: one
    // posted and one typed line make the two expected.
    const kvb::HistoryView view = kvb::LoadHistory(
        client, {typedLine(fees, -100, "7", "FRAIS"), typedLine(client, 100, "7", "REGLEMENT")}, false, false, day);
    ASSERT_EQ(view.lines.size(), 2u);
    EXPECT_EQ(view.lines[0].noEcrText, QString("000005"));
    EXPECT_TRUE(view.lines[1].typed);
    EXPECT_EQ(view.lines[1].libelle, QString("REGLEMENT"));
    EXPECT_DOUBLE_EQ(view.lines[1].balance, 60.0);
    EXPECT_EQ(view.lines[1].date, day);
    EXPECT_DOUBLE_EQ(view.balance, 60.0);
    EXPECT_EQ(view.balanceCaption, QString("Solde"));
    EXPECT_FALSE(view.BalanceJ1Shown());
}

TEST_F(HistoryLinesTest, HeldAndAdvanceLinesChangeTheCaptionAndTheNextDayBalance)
{
    // The credit of 200 is the starting point: the held line brings it to 200 - 50 = 150, and the
    // advance line of 30 counts only in the next-day balance, 150 + 30 = 180.
    db.Execute("UPDATE CPT SET CREDIT=200 WHERE NUM=?", {client});
    addLine(3, QDate(2026, 3, 1), 0, client, 200);
    addLine(800004, QDate(2026, 3, 16), 2, client, -50);
    addLine(9, QDate(2026, 3, 17), 9, client, 30);
    const kvb::HistoryView view = kvb::LoadHistory(client, {}, false, false, day);
    ASSERT_EQ(view.lines.size(), 3u);
    // The held line is looked up by its flag, so this test doesn't depend on where it is sorted.
    // Its number 800004 must give way to the text SAS.
    const auto held = std::find_if(view.lines.begin(), view.lines.end(), [](const auto& l) { return l.held; });
    ASSERT_NE(held, view.lines.end());
    EXPECT_EQ(held->noEcrText, QString("SAS"));
    EXPECT_EQ(view.balanceCaption, QString("Solde prévu"));
    EXPECT_DOUBLE_EQ(view.balance, 150.0);
    EXPECT_DOUBLE_EQ(view.balanceJ1, 180.0);
    EXPECT_TRUE(view.BalanceJ1Shown());
    EXPECT_EQ(view.BalanceJ1Tooltip(), QString("Solde prévu = 150,00 + Ecrit. avance : 30,00"));
}

TEST_F(HistoryLinesTest, DescendingOrderPutsTheTypedLinesFirstNewestFirst)
{
    addLine(3, QDate(2026, 3, 1), 0, client, 10);
    addLine(4, QDate(2026, 3, 2), 0, client, 20);
    const kvb::HistoryView view = kvb::LoadHistory(
        client, {typedLine(client, 1, "7", "PREMIERE"), typedLine(client, 2, "8", "SECONDE")}, true, false, day);
    ASSERT_EQ(view.lines.size(), 4u);
    EXPECT_EQ(view.lines[0].libelle, QString("SECONDE"));
    EXPECT_EQ(view.lines[1].libelle, QString("PREMIERE"));
    EXPECT_EQ(view.lines[2].noEcr, 4);
    EXPECT_EQ(view.lines[3].noEcr, 3);
    // Balances still accumulate in typing order although the display is reversed: 0 + 1 for the
    // first line, then 1 + 2 = 3 for the second. The posted 10 and 20 don't count here because the
    // CPT totals were left alone.
    EXPECT_DOUBLE_EQ(view.lines[0].balance, 3.0);
    EXPECT_DOUBLE_EQ(view.lines[1].balance, 1.0);
}

TEST_F(HistoryLinesTest, AClientAccountListsTheRowsOfTheEntryList)
{
    QStringList asked;
    // Plays the part of the entry list: it records the query with its first parameter, then
    // returns rows separated by a carriage return and cells separated by tabs. The debit cell of
    // 20 comes with a signed amount of -20, and the balance goes from 50 to 30.
    const kvb::HistoryClientList builder = [&asked, this](const QString& sql, const QList<platform::Variant>& parameters) {
        asked << sql + QStringLiteral(" | ") + QString::number(parameters.value(0).number());
        const QString owner = QString::number(client);
        return QStringLiteral("000012\t15/06/2025\t12\t\tR0000003\tREPORT ARCHIVE\t\t50\t50\t50\t50\t0\t") + owner
               + QStringLiteral("\t77\t12\t0\t1\r000003\t01/03/2026\t12\t\t\tHONORAIRES\t20\t\t-20\t30\t-20\t0\t")
               + owner + QStringLiteral("\t41\t12\t1\t2");
    };
    const kvb::HistoryView view = kvb::LoadHistory(client, {typedLine(client, 5, "7", "REGLEMENT")}, false, false, day, builder);
    EXPECT_TRUE(view.entryList);
    // A single element also proves that the list was built once, with the account number as first
    // parameter.
    EXPECT_EQ(asked, QStringList{QStringLiteral("SELECT * FROM ECR WHERE NUMCPT=? ORDER BY AVANCE ASC,NOECR ASC,DATE ASC,NUM "
                                                "ASC | %1").arg(client)});
    ASSERT_EQ(view.lines.size(), 3u);
    // An archived line has no row in the open year; the list's own balances are kept.
    EXPECT_EQ(view.lines[0].num, 0);
    EXPECT_EQ(view.lines[0].libelle, QString("REPORT ARCHIVE"));
    EXPECT_DOUBLE_EQ(view.lines[0].balance, 50.0);
    EXPECT_EQ(view.lines[1].num, 41);
    EXPECT_DOUBLE_EQ(view.lines[1].mt, -20.0);
    EXPECT_DOUBLE_EQ(view.lines[1].balance, 30.0);
    EXPECT_TRUE(view.lines[1].otherCurrency);
    EXPECT_EQ(view.lines[1].date, QDate(2026, 3, 1));
    EXPECT_TRUE(view.lines[2].typed);

    // Any other account keeps its own lines.
    asked.clear();
    EXPECT_FALSE(kvb::LoadHistory(fees, {}, false, false, day, builder).entryList);
    EXPECT_TRUE(asked.isEmpty());
}

TEST_F(HistoryLinesTest, AJournalListsTheLinesOfItsCode)
{
    // The row is on the client's account but carries journal code 12, so it can reach the bank's
    // history only through NUMJRL.
    db.Execute("INSERT INTO ECR (NOECR, DATE, AVANCE, NUMCPT, NUMJRL, MT) VALUES (6, ?, 0, ?, 12, -15)",
               {QDate(2026, 3, 3), client});
    // This line of the same client and date must stay out, which shows that the account plays no
    // part in the selection.
    addLine(7, QDate(2026, 3, 3), 0, client, 99);
    const kvb::HistoryView view = kvb::LoadHistory(bank, {}, false, false, day);
    EXPECT_TRUE(view.journal);
    ASSERT_EQ(view.lines.size(), 1u);
    EXPECT_EQ(view.lines[0].noEcr, 6);
}

// The first three digits aren't enough to decide: 4110 is accepted while 4112 and 4119 are not.
TEST(HistoryClientClassTest, ClientClassesOtherThanConsignationAndRent)
{
    EXPECT_TRUE(kvb::IsHistoryClientClass("4110"));
    EXPECT_TRUE(kvb::IsHistoryClientClass("4150"));
    EXPECT_FALSE(kvb::IsHistoryClientClass("4119"));
    EXPECT_FALSE(kvb::IsHistoryClientClass("4112"));
    EXPECT_FALSE(kvb::IsHistoryClientClass("4610"));
    EXPECT_FALSE(kvb::IsHistoryClientClass(""));
}

} // namespace

namespace {

// A long account opens without a pointing lookup per line: the date comes when the line is shown.
TEST_F(HistoryLinesTest, APostedLinesPointingDateIsReadWhenAsked)
{
    addLine(5, QDate(2026, 3, 2), 0, client, 40);
    db.Execute("UPDATE ECR SET PIECE='C45' WHERE NOECR=5");
    // The short piece C45 has to find C0000045, the same number padded to seven digits, and the
    // row carries the date of the posted line.
    db.Execute("INSERT INTO RBQ_DT (PIECE, [DATE], DTPT1) VALUES ('C0000045', ?, ?)", {QDate(2026, 3, 2), QDate(2026, 3, 9)});
    kvb::HistoryView view = kvb::LoadHistory(client, {}, false, false, day);
    ASSERT_EQ(view.lines.size(), 1u);
    // A reference is needed: ReadHistoryPointage fills the line in place, and PieceText then joins
    // the piece and that date with no-break spaces.
    kvb::HistoryLine& line = view.lines[0];
    EXPECT_FALSE(line.pointageRead);
    kvb::ReadHistoryPointage(line);
    EXPECT_EQ(line.pointage, QString("09/03/2026"));
    EXPECT_EQ(line.PieceText(), QString::fromUtf8("C45\u00A0-\u00A009/03/2026"));
}

} // namespace
