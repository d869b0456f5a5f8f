/*
 * Checks how the general accounts are carried into a new year: by a single balance line, into the
 * result, through the transfer account for the journals, or line by line. Each test posts straight
 * into ECR, runs the carry-forward once over the whole chart, then compares lines and debit/credit
 * totals as text. The special accounts reach the run through the ClosingYear, so they must exist
 * and be set there beforehand. The year's two dates matter as well, since the levy account is
 * treated differently when both fall in the same calendar year.
 */
#include "closing/annual/generalcarryforward.h"
#include "core/files/progress/scopedprogress.h"
#include "tests/entry/postingdbfixture.h"

#include <gtest/gtest.h>

namespace {

// The totals are checked apart from the lines, because the run has to bring both up to date and
// either could be wrong alone.
class GeneralCarryForwardTest : public kvbtest::PostingDbTest {
protected:
    // The steps write on the closing's progress window, which no test installs here.
    kvb::ScopedProgress progress{QString()};
    // The base SetUp comes first: transit and addAccount depend on the database it prepares. The
    // account numbers it returns go into year, which is how the run recognises the accounts with a
    // rule of their own.
    void SetUp() override
    {
        PostingDbTest::SetUp();
        year.closing = QDate(2005, 12, 31);
        year.reopening = QDate(2006, 1, 1);
        year.transfers = transit;
        year.result = addAccount("", "12000000", "REPORT A NOUVEAU");
        year.ediTransfers = addAccount("", "41430000", "VIREMENTS CDCNET");
        year.ifuLevy = addAccount("", "44370000", "PRELEVEMENT IFU");
    }

    // numlf is a Variant so that a test can store NULL as well as 0, two values the run must treat
    // alike. Entry 7 and journal 70 are defaults that a carried line does not keep.
    void post(qint32 numCpt, double mt, const QString& label = "LIGNE", const platform::Variant& numlf = 0,
              int avance = 0, int journal = 70, const QDate& day = QDate(2005, 6, 1))
    {
        db.Execute("INSERT INTO ECR (NOECR, AVANCE, NUMCPT, NUMJRL, [DATE], LIBELLE, MT, NUMLF, CENTRALISE) "
                   "VALUES (7, ?, ?, ?, ?, ?, ?, ?, TRUE)",
                   {avance, numCpt, journal, day, label, mt, numlf});
    }

    // Each line of the account: entry|journal|label|amount|date|pointed, in NUM order.
    QStringList lines(qint32 numCpt)
    {
        QStringList found;
        platform::db::Recordset rs = db.OpenRecordset(
            "SELECT NOECR, NUMJRL, LIBELLE, MT, [DATE], DTPT2, AVANCE FROM ECR WHERE NUMCPT=? ORDER BY NUM", 0, {numCpt});
        for (; !rs.Eof(); rs.MoveNext()) {
            // DTPT2 may hold no date, and then the last field is empty. A line ending in "|" is
            // therefore one that is not pointed.
            const auto day = [](const platform::Variant& v) {
                return v.isDate() ? platform::DateOfSerial(v.dateSerial()).toString("dd/MM/yyyy") : QString();
            };
            found.append(QStringLiteral("%1|%2|%3|%4|%5|%6")
                             .arg(rs.Value("NOECR").number())
                             .arg(rs.Value("NUMJRL").number())
                             .arg(rs.Value("LIBELLE").text())
                             .arg(rs.Value("MT").number())
                             .arg(day(rs.Value("DATE")), day(rs.Value("DTPT2"))));
        }
        rs.Close();
        return found;
    }
    QString totals(qint32 num) { return QStringLiteral("%1/%2").arg(number("SELECT DEBIT FROM CPT WHERE NUM=?", {num})).arg(number("SELECT CREDIT FROM CPT WHERE NUM=?", {num})); }

    kvb::ClosingYear year;
};

TEST_F(GeneralCarryForwardTest, AccountsByBalanceResultAndJournals)
{
    const qint32 cash = addAccount("", "53000000", "CAISSE");
    const qint32 tiny = addAccount("", "47000000", "ATTENTE");
    const qint32 charges = addAccount("", "62000000", "HONORAIRES VERSES");
    // 100 - 30 gives a carried line of 70. The advance of 999 stays as it was, with its entry 7
    // and journal 70, and is left out of the 0/70 totals.
    post(cash, 100, "LIGNE", 0, 0, 12);
    post(cash, -30, "LIGNE", 0, 0, 12);
    post(cash, 999, "AVANCE", 0, 9);
    // Less than half a cent: it counts as zero, so no line of 0.00 is carried.
    post(tiny, 0.004);
    // Charges and income are emptied into the result account: 2000 - 1500 = 500, labelled with the
    // month of the closing, 12/2005.
    post(charges, -1500);
    post(fees, 2000);
    post(year.ifuLevy, 45);
    post(clientsCollective, 80);
    post(sales, -100);
    post(bank, 300, "LIGNE", 0, 0, 12);
    // Stale totals on accounts that end without lines, to show that they are reset and not merely
    // left alone.
    db.Execute("UPDATE CPT SET DEBIT=5, CREDIT=9 WHERE NUM IN (?, ?, ?)", {tiny, clientsCollective, bank});

    kvb::CarryForwardGeneralAccounts(year, progress);

    EXPECT_EQ(lines(cash), (QStringList{"7|70|AVANCE|999|01/06/2005|", "1|0|R*CAISSE|70|01/01/2006|"}));
    EXPECT_EQ(totals(cash), "0/70");
    EXPECT_EQ(lines(tiny), QStringList{});
    EXPECT_EQ(totals(tiny), "0/0");
    EXPECT_EQ(lines(charges), QStringList{});
    EXPECT_EQ(lines(fees), QStringList{});
    EXPECT_EQ(lines(year.result), QStringList{"1|0|R*RESULTAT 12/2005|500|01/01/2006|"});
    EXPECT_EQ(totals(year.result), "0/500");
    // A new calendar year: the levy account is reopened by balance.
    EXPECT_EQ(lines(year.ifuLevy), QStringList{"1|0|R*PRELEVEMENT IFU|45|01/01/2006|"});
    // The clients' collective account had a balance of 80 yet gets no carried line; it is simply
    // emptied.
    EXPECT_EQ(lines(clientsCollective), QStringList{});
    EXPECT_EQ(totals(clientsCollective), "0/0");
    // Each journal reversed on 58000000 in its journal, then the journals' line in journal 0.
    EXPECT_EQ(lines(transit), (QStringList{"1|12|R*BANQUE CDC|-300|01/01/2006|", "1|70|R*JOURNAL DES PRODUITS|100|01/01/2006|",
                                           "1|0|R*JOURNAUX|200|01/01/2006|"}));
    EXPECT_EQ(totals(transit), "300/300");
    EXPECT_EQ(lines(bank), QStringList{});
    EXPECT_EQ(totals(bank), "0/0");
}

// Covers the two accounts whose open lines survive the closing. The balance must not change: the
// kept lines and the added summary lines together equal what was there before.
TEST_F(GeneralCarryForwardTest, AccountsKeptInDetail)
{
    const qint32 suppliers = addAccount("", "40100000", "FOURNISSEURS");
    // IMPRLC and DERNLC put this account under lettering up to 01/03/2005: lines before that date
    // disappear, those after it are kept.
    db.Execute("UPDATE CPT SET IMPRLC=1, DERNLC='01/03/2005' WHERE NUM=?", {suppliers});
    // The three kept lines make 120 and the whole balance is 120 + 330 + 15 - 15 = 450. A line of
    // -120 on the closing date offsets the detail, then 450 is reopened the next day, giving 120
    // debit and 120 + 450 = 570 credit.
    post(suppliers, 50);
    post(suppliers, 40);
    post(suppliers, 30);
    post(suppliers, 330, "R*FOURNISSEURS*");                          // last year's mark goes
    post(suppliers, 15, "LETTRE", 0, 0, 70, QDate(2005, 2, 1));        // before the last lettering
    post(suppliers, -15, "LETTRE", 0, 0, 70, QDate(2005, 2, 2));
    // Only a non-zero NUMLF keeps a line. 0 and NULL both mean no link, so 20 and 30 are merged
    // into one line of 50, and the credit total is 10 + 50 = 60.
    post(year.ediTransfers, 10, "POINTEE", 5);
    post(year.ediTransfers, 20, "NON POINTEE", 0);
    post(year.ediTransfers, 30, "SANS LIEN", platform::Variant::Null());
    year.reopening = QDate(2006, 1, 1);

    kvb::CarryForwardGeneralAccounts(year, progress);

    EXPECT_EQ(lines(suppliers), (QStringList{"1|0|LIGNE|50|01/06/2005|", "1|0|LIGNE|40|01/06/2005|",
                                             "1|0|LIGNE|30|01/06/2005|",
                                             "1|0|R*FOURNISSEURS - MVTS NON POINTES*|-120|31/12/2005|01/01/2006",
                                             "1|0|R*FOURNISSEURS*|450|01/01/2006|01/01/2006"}));
    EXPECT_EQ(totals(suppliers), "120/570");
    EXPECT_EQ(lines(year.ediTransfers),
              (QStringList{"1|0|POINTEE|10|01/06/2005|", "1|0|R*VIREMENTS CDCNET - MVTS NON POINTES*|50|01/01/2006|01/01/2006"}));
    EXPECT_EQ(totals(year.ediTransfers), "0/60");
}

// From 30/09/2024 to 01/10/2024 the calendar year does not change, so the levy lines keep their
// labels and dates; only entry and journal are reset. Merged as in the first test, they would
// become a single line of 40.
TEST_F(GeneralCarryForwardTest, AClosingWithinTheCalendarYearKeepsTheLevyLines)
{
    year.closing = QDate(2024, 9, 30);
    year.reopening = QDate(2024, 10, 1);
    // Both lines take the default date of 2005, which shows that they are kept because of the
    // year's two dates and not of their own.
    post(year.ifuLevy, 45, "RCM202409/");
    post(year.ifuLevy, -5, "RCM202408/");
    kvb::CarryForwardGeneralAccounts(year, progress);
    EXPECT_EQ(lines(year.ifuLevy), (QStringList{"1|0|RCM202409/|45|01/06/2005|", "1|0|RCM202408/|-5|01/06/2005|"}));
    EXPECT_EQ(totals(year.ifuLevy), "5/45");
}

} // namespace
