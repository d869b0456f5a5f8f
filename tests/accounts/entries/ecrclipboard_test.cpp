/*
 * Checks copying entry lines to the clipboard as tab-separated text, and the debit, credit and
 * balance totals of an account class. The lines go into ECR through line(), then one query is
 * copied in both column layouts, stopped part-way, and run for an account without lines. The
 * layout is a setting that CopyEcrToClipboard reads, so it is set before each copy whose text is
 * checked.
 */
#include "accounts/entries/classtotals.h"
#include "accounts/entries/ecrclipboard.h"
#include "accounts/records/classtable.h"
#include "core/records/prefs/prefs.h"
#include "core/settings/consultcolumns.h"
#include "tests/accounts/accountsdbfixture.h"

#include <QClipboard>
#include <QGuiApplication>
#include <gtest/gtest.h>

namespace {

class EcrClipboardTest : public kvbtest::AccountsDbTest {
protected:
    void line(int noecr, const QDate& date, const char* piece, const char* label, double mt, double balance)
    {
        db.Execute("INSERT INTO ECR (NOECR, DATE, NUMCPT, PIECE, LIBELLE, MT, CREDIT_CPT, DEBIT_CPT, AVANCE) "
                   "VALUES (?, ?, ?, ?, ?, ?, ?, 0, 0)",
                   {noecr, date, client, piece, label, mt, balance});
    }

    qint32 client = 0;
};

TEST_F(EcrClipboardTest, LinesAreCopiedOldestFirstWhateverTheOrder)
{
    client = addAccount("4110", "000001", "DUPONT");
    line(12, QDate(2024, 3, 1), "R0000001", "REGLEMENT", 1234.5, 1234.5);
    line(13, QDate(2024, 3, 2), "C45", "-AVOIR", -150, 1084.5);
    line(14, QDate(2024, 3, 3), "", "ZERO", 0, 1084.5);
    // The query returns the newest entry first, 14 then 13 then 12, while the expected text starts
    // at 12: the copy reverses the rows it reads.
    const QString sql = "SELECT * FROM ECR WHERE NUMCPT=? ORDER BY AVANCE DESC,NOECR DESC,DATE DESC,NUM DESC";

    kvb::SetConsultDebitCredit(false);
    kvb::CopyEcrToClipboard(db, sql, {client});
    // Numbers are padded to five digits, a label starting with a minus gets a space before it, and
    // the last line has no line break after it.
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
              "00012\t01/03/2024\tR0000001\tREGLEMENT\t1234,5\t1234,5\r\n"
              "00013\t02/03/2024\tC45\t -AVOIR\t-150\t1084,5\r\n"
              "00014\t03/03/2024\t\tZERO\t0\t1084,5");

    kvb::SetConsultDebitCredit(true);
    kvb::CopyEcrToClipboard(db, sql, {client});
    // The sign picks the column: -150 goes to debit as 150, 1234.5 goes to credit, and a zero
    // amount leaves both empty.
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
              "00012\t01/03/2024\tR0000001\tREGLEMENT\t\t1234,5\t1234,5\r\n"
              "00013\t02/03/2024\tC45\t -AVOIR\t150\t\t1084,5\r\n"
              "00014\t03/03/2024\t\tZERO\t\t\t1084,5");

    // A copy stopped keeps the lines copied so far.
    int asked = 0;
    // The callback accepts the first call and refuses the second, so one line is kept: number 14,
    // the first the query returns.
    const QString stopped = kvb::EcrClipboardText(db, sql, {client}, false, [&asked](double) { return ++asked < 2; });
    EXPECT_EQ(stopped, "00014\t03/03/2024\t\tZERO\t0\t1084,5");

    // No line: the clipboard keeps what it held.
    QGuiApplication::clipboard()->setText("avant");
    kvb::CopyEcrToClipboard(db, sql, {client + 1});
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "avant");
}

TEST_F(EcrClipboardTest, TheTotalsOfAClass)
{
    const struct {
        const char* ncpt;
        double debit, credit;
    } accounts[] = {{"000001", 100, 40}, {"000002", 10, 60}, {"000003", 5, 5}};
    for (const auto& a : accounts)
        db.Execute("UPDATE CPT SET DEBIT=?, CREDIT=? WHERE NUM=?", {a.debit, a.credit, addAccount("4110", a.ncpt, "X")});
    addAccount("", "41100000", "CLIENTS", 1);
    const kvb::ClassTotalsTexts totals = kvb::ShowTotauxClasse("4110 ");
    // Debits add up to 100+10+5=115 and credits to 40+60+5=105. Balances are taken per account: 60
    // debit for the first, 50 credit for the second, nothing for the third. Both differences are
    // credit minus debit, hence -10.
    EXPECT_EQ(totals.cumDeb, " 115,00");
    EXPECT_EQ(totals.cumCre, " 105,00");
    EXPECT_EQ(totals.difCum, " -10,00");
    EXPECT_EQ(totals.sldDeb, " 60,00");
    EXPECT_EQ(totals.sldCre, " 50,00");
    EXPECT_EQ(totals.difSld, " -10,00");
    EXPECT_EQ(kvb::ShowTotauxClasse("4112").cumDeb, " 0,00");

    kvb::LoadClassesAux();
    EXPECT_EQ(kvb::ClassListCaption("4110", 3), "Comptes 4110 - CLIENTS - 3 fiche(s)");
    EXPECT_EQ(kvb::ClassListCaption("", 12), "Comptes généraux - 12 fiche(s)");
    EXPECT_EQ(kvb::ClassListCaption("4999", 1), "");
}

} // namespace
