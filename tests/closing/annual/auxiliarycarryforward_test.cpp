/*
 * Checks how client and tenant accounts are carried into a new year, from 31/12/2005 to
 * 01/01/2006. Each fixture test creates accounts, posts lines straight into ECR, runs the
 * carry-forward once over all of them, then compares each account's remaining lines and its two
 * totals as text. The accounts in a test share one run, so each must stay unaffected by its
 * neighbours. A separate test covers reading the date back out of a carried line's label, which
 * lets a balance carried several times keep the date of its last real movement.
 */
#include "closing/annual/auxiliarycarryforward.h"
#include "core/files/progress/scopedprogress.h"
#include "tests/entry/postingdbfixture.h"

#include <gtest/gtest.h>

namespace {

// The base fixture supplies the database and addAccount; this one adds the year's two dates and
// the progress window that the carry-forward takes as an argument.
class AuxiliaryCarryForwardTest : public kvbtest::PostingDbTest {
protected:
    // The steps write on the closing's progress window, which no test installs here.
    kvb::ScopedProgress progress{QString()};
    void SetUp() override
    {
        PostingDbTest::SetUp();
        year.closing = QDate(2005, 12, 31);
        year.reopening = QDate(2006, 1, 1);
    }

    qint32 account(const QString& classe, const QString& ncpt, const QString& lib)
    {
        const qint32 num = addAccount(classe, ncpt, lib);
        // Deliberately wrong totals: an account that ends at 0/0 shows that the run rewrote them,
        // even when it had no line left to add up.
        db.Execute("UPDATE CPT SET DEBIT=1, CREDIT=2 WHERE NUM=?", {num});
        return num;
    }
    // The default entry number 7 differs from the 1 expected after the run, so a kept line also
    // shows that it was renumbered. A non-zero avance marks an advance, which stays out of the
    // balance.
    void post(qint32 numCpt, double mt, const QDate& day, const QString& label = "LIGNE", int dev = 0,
              qint32 numlf = 0, const QString& piece = QString(), int noecr = 7, int avance = 0)
    {
        db.Execute("INSERT INTO ECR (NOECR, AVANCE, NUMCPT, NUMJRL, [DATE], LIBELLE, MT, DEV, NUMLF, PIECE, CENTRALISE) "
                   "VALUES (?, ?, ?, 70, ?, ?, ?, ?, ?, ?, TRUE)",
                   {noecr, avance, numCpt, day, label, mt, dev, numlf, piece});
    }
    // Each line: entry|label|amount|date, in NUM order; then the totals.
    QStringList lines(qint32 numCpt)
    {
        // Amounts are printed as stored, with their sign, while the last element gives
        // debit/credit. A balance of 250 therefore reads "...|250|..." and then "0/250".
        QStringList found;
        platform::db::Recordset rs = db.OpenRecordset(
            "SELECT NOECR, LIBELLE, MT, [DATE] FROM ECR WHERE NUMCPT=? ORDER BY NUM", 0, {numCpt});
        for (; !rs.Eof(); rs.MoveNext())
            found.append(QStringLiteral("%1|%2|%3|%4")
                             .arg(rs.Value("NOECR").number())
                             .arg(rs.Value("LIBELLE").text())
                             .arg(rs.Value("MT").number())
                             .arg(platform::DateOfSerial(rs.Value("DATE").dateSerial()).toString("dd/MM/yyyy")));
        rs.Close();
        found.append(QStringLiteral("%1/%2")
                         .arg(number("SELECT DEBIT FROM CPT WHERE NUM=?", {numCpt}))
                         .arg(number("SELECT CREDIT FROM CPT WHERE NUM=?", {numCpt})));
        return found;
    }

    kvb::ClosingYear year;
};

// A two-digit year is widened to four and single digits are padded, so 1/2/2004 gives 01/02/2004.
// When no full date follows the mark, the first word comes back as it stands, as with RESULTAT.
TEST(CarriedMovementDate, TheDateAfterTheMark)
{
    const struct {
        const char* label;
        const char* date;
    } cases[] = {
        {"R*14/11/2005 DUPONT", "14/11/2005"},
        {"R*1/2/2004 DURAND", "01/02/2004"},
        {"R*14/11/05 MARTIN", "14/11/2005"},
        {"R*RESULTAT 12/2005", "RESULTAT"},
        {"R*14/11/2005", "14/11/2005"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(kvb::CarriedMovementDate(c.label), c.date) << c.label;
}

TEST_F(AuxiliaryCarryForwardTest, OrdinaryClientsTellTheirLastMovement)
{
    // 300 - 50 leaves 250, dated by the movement of 14/11. The later advance of 40 neither enters
    // the balance nor moves that date, and it keeps its own entry number 3.
    const qint32 dupont = account("4110", "000200", "DUPONT");
    post(dupont, 300, QDate(2005, 3, 1));
    post(dupont, -50, QDate(2005, 11, 14));
    post(dupont, 40, QDate(2005, 12, 1), "AVANCE", 0, 0, QString(), 3, 9);
    const qint32 carried = account("4110", "000201", "MARTIN");
    // The only line is itself a carried one, so its label date of 14/11/2003 is passed on rather
    // than its posting date of 01/01/2005.
    post(carried, 80, QDate(2005, 1, 1), "R*14/11/2003 MARTIN", 0, 0, QString(), 1);
    const qint32 switched = account("4110", "000202", "DURAND");
    // The lines with DEV 2 and 3 come from the change of currency and do not count as movements.
    // The balance is 60 - 60 + 9.15 = 9.15, but the date told is that of the first line,
    // 05/06/2001.
    post(switched, 60, QDate(2001, 6, 5));
    post(switched, -60, QDate(2001, 12, 31), "SOLDE EN FRANCS", 2);
    post(switched, 9.15, QDate(2002, 1, 1), "REPRISE SOLDE EN EUROS", 3);
    const qint32 onlySwitch = account("4110", "000203", "LEROY");
    // With nothing but a changeover line there is no movement to tell, and the label falls back to
    // the reopening date.
    post(onlySwitch, 12, QDate(2002, 1, 1), "REPRISE SOLDE EN EUROS", 3);
    const qint32 settled = account("4110", "000204", "SOLDE");
    // A zero balance leaves no carried line at all, only totals reset to 0/0.
    post(settled, 10, QDate(2005, 3, 1));
    post(settled, -10, QDate(2005, 3, 2));

    kvb::CarryForwardAuxiliaryAccounts(year, progress);

    EXPECT_EQ(lines(dupont), (QStringList{"3|AVANCE|40|01/12/2005", "1|R*14/11/2005 DUPONT|250|01/01/2006", "0/250"}));
    EXPECT_EQ(lines(carried), (QStringList{"1|R*14/11/2003 MARTIN|80|01/01/2006", "0/80"}));
    EXPECT_EQ(lines(switched), (QStringList{"1|R*05/06/2001 DURAND|9.15|01/01/2006", "0/9.15"}));
    EXPECT_EQ(lines(onlySwitch), (QStringList{"1|R*01/01/2006 LEROY|12|01/01/2006", "0/12"}));
    EXPECT_EQ(lines(settled), QStringList{"0/0"});
}

TEST_F(AuxiliaryCarryForwardTest, TenantsCdcAndHistoryAccountsKeepTheirDetail)
{
    const qint32 tenant = account("4111", "000300", "LOCATAIRE");
    db.Execute("INSERT INTO BAIL (NUMLOC) VALUES (?)", {tenant});
    // The rows just inserted have the highest NUM, which is how the lease and then the call are
    // found again.
    db.Execute("INSERT INTO APPELS (NUMBAIL) VALUES (?)", {qint32(number("SELECT MAX(NUM) FROM BAIL"))});
    const qint32 call = qint32(number("SELECT MAX(NUM) FROM APPELS"));
    // Two links keep a tenant's line: NUMLF naming a row of APPELS, and a RECUDELAI row with the
    // same tenant, piece and entry. The cheque has only the second.
    post(tenant, -500, QDate(2005, 12, 1), "APPEL", 0, call);
    post(tenant, 500, QDate(2005, 12, 5), "CHEQUE", 0, 0, "R0000012", 8);
    db.Execute("INSERT INTO RECUDELAI (NUMLOC, PIECE, NOECR) VALUES (?, 'R0000012', 8)", {tenant});
    // None of these three lines has a link, so they are merged: 30 - 30 + 20 = 20. The label then
    // has no date after R*, and the totals become 500 debit against 500 + 20 = 520 credit.
    post(tenant, 30, QDate(2005, 6, 1), "ANCIEN");
    post(tenant, -30, QDate(2005, 6, 2), "ANCIEN");
    post(tenant, 20, QDate(2005, 6, 3), "RESTE");

    const qint32 current = account("4119", "000301", "CDC COURANT");
    // A lower-case prefix on purpose: the account must be recognised all the same and keep its two
    // lines although they cancel. The A2 account below, with the same amounts, loses them.
    db.Execute("UPDATE CPT SET JFC_PAYS='a1234567890123' WHERE NUM=?", {current});
    post(current, 25, QDate(2005, 4, 1));
    post(current, -25, QDate(2005, 4, 2));
    const qint32 old = account("4119", "000302", "CDC ANCIEN");
    db.Execute("UPDATE CPT SET JFC_PAYS='A2234567890123' WHERE NUM=?", {old});
    post(old, 25, QDate(2005, 4, 1));
    post(old, -25, QDate(2005, 4, 2));
    const qint32 closed = account("4119", "000303", "CDC FERME");
    // No lines are posted here, so the check bears on the totals alone, which must drop from 1/2
    // to 0/0.
    db.Execute("UPDATE CPT SET JFC_PAYS='A1234567890123', CLOSAISIE=1 WHERE NUM=?", {closed});
    const qint32 history = account("4110", "000304", "HISTORIQUE");
    // CLOHIST keeps every line under its own date with no carried line added; the totals are the
    // sums of each side, 20 and 70, not the net 50.
    db.Execute("UPDATE CPT SET CLOHIST=1 WHERE NUM=?", {history});
    post(history, 70, QDate(2005, 2, 1));
    post(history, -20, QDate(2005, 2, 2));

    kvb::CarryForwardAuxiliaryAccounts(year, progress);

    EXPECT_EQ(lines(tenant), (QStringList{"1|APPEL|-500|01/12/2005", "1|CHEQUE|500|05/12/2005", "1|R* LOCATAIRE|20|01/01/2006",
                                          "500/520"}));
    EXPECT_EQ(lines(current), (QStringList{"1|LIGNE|25|01/04/2005", "1|LIGNE|-25|02/04/2005", "25/25"}));
    EXPECT_EQ(lines(old), QStringList{"0/0"});
    EXPECT_EQ(lines(closed), QStringList{"0/0"});
    EXPECT_EQ(lines(history), (QStringList{"1|LIGNE|70|01/02/2005", "1|LIGNE|-20|02/02/2005", "20/70"}));
}

} // namespace
