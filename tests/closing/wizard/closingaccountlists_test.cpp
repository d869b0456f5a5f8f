/*
 * Checks how accounts are numbered, chosen and flagged in the closing lists. The first tests call
 * the numbering and class exclusion functions directly. The list tests then run the queries from
 * ClosingAccountListAt on the posting fixture's database, after setting balances by hand. The
 * window tests pass such a query to DClotACpt and compare the grid with the flag column read back
 * from CPT.
 */
#include "closing/ui/annual/dclotacpt.h"
#include "closing/wizard/closingaccountlists.h"
#include "tests/entry/postingdbfixture.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QTableWidget>
#include <gtest/gtest.h>

namespace {

TEST(ClosingAccountNumber, AuxiliaryAccountsShowTheirClassAndGeneralOnesEightDigits)
{
    // Without a class the number is padded to eight digits. With one, class and number are cut or
    // padded to their last four and six characters, so "41190" and "1234567" give "1190-234567".
    const struct {
        const char* classe;
        const char* ncpt;
        const char* shown;
    } cases[] = {{"", "41100000", "41100000"}, {"4119", "45", "4119-000045"}, {"4110", "000123", "4110-000123"},
                 {"", "512", "00000512"}, {"41190", "1234567", "1190-234567"}};
    for (const auto& c : cases)
        EXPECT_EQ(kvb::ClosingAccountNumber(c.classe, c.ncpt), c.shown) << c.classe << " " << c.ncpt;
}

TEST(RentClassExclusion, AModuleNotInUseExcludesNothing)
{
    // The first flag governs 4112 and 4111, the second 4114 and 4113. A flag that is off puts
    // '****' in its two places, so the clause keeps its shape but names no real class there.
    EXPECT_EQ(kvb::RentClassExclusion(true, true), " AND CLASSE<>'4112' AND CLASSE<>'4111' AND CLASSE<>'4114' AND CLASSE<>'4113' ");
    EXPECT_EQ(kvb::RentClassExclusion(true, false), " AND CLASSE<>'4112' AND CLASSE<>'4111' AND CLASSE<>'****' AND CLASSE<>'****' ");
}

class ClosingAccountListsTest : public kvbtest::PostingDbTest {
protected:
    // Returns class and number joined without a dash, so client 000123 of class 4110 reads
    // "4110000123".
    QStringList listed(int index)
    {
        platform::db::Recordset rs =
            db.OpenRecordset(kvb::ClosingAccountListAt(index, kvb::RentClassExclusion(true, true)).query);
        QStringList numbers;
        for (; !rs.Eof(); rs.MoveNext())
            numbers << rs.Value(u"CLASSE").text() + rs.Value(u"NCPT").text();
        rs.Close();
        return numbers;
    }
    void setTotals(qint32 num, double debit, double credit)
    {
        db.Execute("UPDATE CPT SET DEBIT=?, CREDIT=? WHERE NUM=?", {debit, credit, num});
    }
};

TEST_F(ClosingAccountListsTest, EachListTakesItsAccounts)
{
    // Every account starts settled and unopposed, so only the totals and oppositions set below
    // decide which list takes it.
    db.Execute("UPDATE CPT SET DEBIT=0, CREDIT=0, OPP=''");
    addAccount("", "12000000", "REPORT A NOUVEAU");
    addAccount("", "47100000", "ATTENTE");
    const qint32 stock = addAccount("", "37000000", "STOCK");
    setTotals(stock, 10, 0);
    setTotals(fees, 0, 500);
    // The two clients sit on either side of the settled limit: a balance of 0.008 still counts as
    // settled (list 1), while 0.009 does not (list 2).
    setTotals(client, 0, 0.008);
    setTotals(client2, 0, 0.009);
    // An opposition can be a row in OPPO or a mark in CPT.OPP. One account is made for each form,
    // and neither may appear in the client lists.
    const qint32 opposed = addAccount("4110", "000125", "OPPOSE");
    db.Execute("INSERT INTO OPPO (NUMCPT) VALUES (?)", {opposed});
    const qint32 marked = addAccount("4110", "000126", "MARQUE");
    db.Execute("UPDATE CPT SET OPP='X' WHERE NUM=?", {marked});

    const QStringList general = listed(0);
    EXPECT_TRUE(general.contains("70610000")); // class 7, whatever its balance
    EXPECT_TRUE(general.contains("47100000")); // settled
    EXPECT_FALSE(general.contains("41100000")); // a collective account
    EXPECT_FALSE(general.contains("37000000"));
    EXPECT_FALSE(general.contains("12000000"));
    EXPECT_FALSE(general.contains("58000000"));

    EXPECT_EQ(listed(1), QStringList{"4110000123"});
    EXPECT_EQ(listed(2), QStringList{"4110000124"});
}

class DClotACptTest : public kvbtest::PostingDbTest {
protected:
    // The window is unloaded before the base fixture is torn down.
    void TearDown() override
    {
        if (window.IsLoaded())
            window.Unload();
        PostingDbTest::TearDown();
    }
    void press(int key)
    {
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(window.SSDBGrid1, &event);
    }
    // A column name cannot be a bound parameter, so it is put into the SQL text; the account
    // number is bound.
    double flag(const char* field, qint32 num) { return number(QString("SELECT %1 FROM CPT WHERE NUM=?").arg(field), {num}); }

    kvb::DClotACpt window;
};

TEST_F(DClotACptTest, TheListShowsNumberBalanceAndFlagAndEachToggleIsWrittenAtOnce)
{
    db.Execute("UPDATE CPT SET DEBIT=0, CREDIT=0, CLOHIST=NULL");
    // Balances are credit minus debit, so a debit of 12.5 shows as -12,50. This is the one
    // unsettled client, hence the single row expected.
    db.Execute("UPDATE CPT SET DEBIT=12.5 WHERE NUM=?", {client});
    window.Load();
    const kvb::ClosingAccountList list = kvb::ClosingAccountListAt(2, kvb::RentClassExclusion(true, true));
    window.init(list.query, list.title, list.flagField, list.checkCaption);
    EXPECT_EQ(window.windowTitle(), "Comptes clients non-soldés");
    EXPECT_TRUE(window.Label1[0].isHidden());
    EXPECT_FALSE(window.Label1[1].isHidden());
    ASSERT_EQ(window.SSDBGrid1->rowCount(), 1);
    EXPECT_EQ(window.SSDBGrid1->horizontalHeaderItem(8)->text(), "Historique");
    EXPECT_EQ(window.SSDBGrid1->item(0, 0)->text(), "4110-000123");
    EXPECT_EQ(window.SSDBGrid1->item(0, 5)->text(), "-12,50");
    EXPECT_EQ(window.SSDBGrid1->item(0, 5)->data(Qt::UserRole).toString(), "Negatif");
    EXPECT_EQ(window.SSDBGrid1->item(0, 5)->foreground().color(), QColor(255, 0, 0)) << "drawn in red";
    EXPECT_EQ(window.SSDBGrid1->item(0, 8)->checkState(), Qt::Unchecked);

    press(Qt::Key_Return);
    EXPECT_EQ(flag("CLOHIST", client), 1);
    EXPECT_EQ(window.SSDBGrid1->item(0, 8)->checkState(), Qt::Checked);
    // Column 1 is not the flag column, 8: a double click elsewhere on the row toggles the flag
    // too.
    emit window.SSDBGrid1->cellDoubleClicked(0, 1);
    EXPECT_EQ(flag("CLOHIST", client), 0);
    EXPECT_EQ(window.SSDBGrid1->item(0, 8)->checkState(), Qt::Unchecked);
}

TEST_F(DClotACptTest, TheGeneralListAsksWhichToDeleteAndAnEmptyListIgnoresEnter)
{
    window.Load();
    // No account has NUM 0, so the grid stays empty while the title, flag and caption are those of
    // the general list.
    window.init("SELECT * FROM CPT WHERE NUM=0", "Comptes généréraux soldés", "CLOSUP", "Supprimer");
    EXPECT_EQ(window.Label2[0].text(), "Cocher les comptes à supprimer ou décocher les comptes à garder en double-cliquant "
                                       "sur ceux-ci ou en validant.");
    EXPECT_TRUE(window.Label1[1].isHidden());
    EXPECT_EQ(window.SSDBGrid1->rowCount(), 0);
    press(Qt::Key_Return);
    // Called directly as well as through Enter, the toggle must cope with having no row and write
    // nothing.
    window.ChangeEtat();
    EXPECT_EQ(number("SELECT COUNT(*) FROM CPT WHERE CLOSUP=1"), 0);
}

} // namespace
