/*
 * Checks which entries an account's list shows, over which period and with what total. A
 * CptEcrView describes the account and the dates asked for; ClampCptEcrPeriod adjusts the dates,
 * BuildCptEcrQuery turns the view into SQL with its parameters, and CptEcrPeriodTotal sums from
 * that same query. The tests compare entry numbers in order, so both the selection and the sorting
 * are covered. All of them run in an exercise opened on 01/01/2024 with an accounting date of
 * 30/06/2024.
 */
#include "accounts/entries/cptecrquery.h"
#include "core/records/prefs/prefs.h"
#include "tests/accounts/accountsdbfixture.h"

#include <gtest/gtest.h>

namespace {

using kvb::CptEcrView;
using kvb::CptRecordKind;

// The text must be in dd/MM/yyyy; anything else gives an invalid date, not an error.
QDate ceDate(const char* text)
{
    return QDate::fromString(QString::fromLatin1(text), "dd/MM/yyyy");
}

class CptEcrQueryTest : public kvbtest::AccountsDbTest {
protected:
    // The base set-up comes first, because the preferences are written on top of what it prepares.
    // These two dates are the limits to which the period is brought back.
    void SetUp() override
    {
        AccountsDbTest::SetUp();
        kvb::WritePref(kvb::Pref::DateReouvertureExercice, "01/01/2024");
        kvb::WritePref(kvb::Pref::DateComptable, "30/06/2024");
    }

    void line(int noecr, const char* date, qint32 account, double mt, int avance = 0, int journal = 1)
    {
        db.Execute("INSERT INTO ECR (NOECR, DATE, AVANCE, NUMCPT, MT, NUMJRL) VALUES (?, ?, ?, ?, ?, ?)",
                   {noecr, ceDate(date), avance, account, mt, journal});
    }

    // Runs the query with its own parameters and gives the entry numbers in the order returned, so
    // a sorting mistake fails as well as a missing line.
    QList<int> listed(CptEcrView view, const QString& order = "ASC")
    {
        const kvb::CptEcrQuery query = kvb::BuildCptEcrQuery(db, view, order);
        return entryNumbers(query.Sql(), query.parameters);
    }
};

// A start before the exercise is raised to 01/01/2024 and an end past the accounting date lowered
// to 30/06/2024. An empty start is filled in for 51200000 but stays empty for 41430000 and the
// levy account, though 41430000 has a given start raised like the others. A client account of
// class 4110 keeps its dates.
TEST_F(CptEcrQueryTest, TheGeneralPeriodIsMovedIntoTheExercise)
{
    const struct {
        const char* ncpt;
        const char* classe;
        const char* start;
        const char* end;
        const char* startAfter;
        const char* endAfter;
    } cases[] = {
        {"51200000", "", "", "", "01/01/2024", ""},
        {"51200000", "", "15/12/2023", "31/12/2024", "01/01/2024", "30/06/2024"},
        {"51200000", "", "15/02/2024", "15/03/2024", "15/02/2024", "15/03/2024"},
        {"41430000", "", "", "", "", ""},
        {"44200000", "", "", "", "", ""}, // the levy account of parameter 379
        {"41430000", "", "15/12/2023", "", "01/01/2024", ""},
        {"000001", "4110", "15/12/2023", "31/12/2024", "15/12/2023", "31/12/2024"},
    };
    // Written before the loop, since 44200000 is treated as the levy account only through this
    // preference.
    kvb::WritePref(kvb::Pref::IfuComptePrelevementObligatoire, "44200000");
    for (const auto& c : cases) {
        CptEcrView view;
        view.ncpt = c.ncpt;
        view.classe = c.classe;
        view.start = c.start;
        view.end = c.end;
        kvb::ClampCptEcrPeriod(db, view);
        EXPECT_EQ(view.start, c.startAfter) << c.ncpt << " " << c.start;
        EXPECT_EQ(view.end, c.endAfter) << c.ncpt << " " << c.end;
    }
}

TEST_F(CptEcrQueryTest, PostedHeldAndAdvanceLinesInBothDirections)
{
    const qint32 client = addAccount("4110", "000001", "DUPONT");
    line(5, "10/02/2024", client, 10, 9);
    line(800002, "09/02/2024", client, 10, 2);
    line(2, "05/01/2024", client, 10);
    line(3, "06/01/2024", client, 10);
    line(7, "05/01/2024", addAccount("4110", "000002", "AUTRE"), 10);
    CptEcrView view;
    view.num = client;
    view.classe = "4110";
    EXPECT_EQ(listed(view), (QList<int>{2, 3, 800002, 5}));
    EXPECT_EQ(listed(view, "DESC"), (QList<int>{5, 800002, 3, 2}));
}

// A start of 15/03 goes back to 01/03, so entry 3 of 02/03 is listed and entry 2 of 28/02 is not.
// Opening entry 1 is listed despite its January date. The total is 30 + 40 = 70, and the flag adds
// the opening 100 to make 170.
TEST_F(CptEcrQueryTest, ACollectiveAccountStartsOnTheFirstOfTheMonthWithTheOpeningEntry)
{
    const qint32 collective = addAccount("", "41100000", "CLIENTS", 1);
    line(1, "01/01/2024", collective, 100);
    line(2, "28/02/2024", collective, 20);
    line(3, "02/03/2024", collective, 30);
    line(4, "20/03/2024", collective, 40);
    CptEcrView view;
    view.num = collective;
    view.ncpt = "41100000";
    view.kind = CptRecordKind::Collectif;
    view.start = "15/03/2024";
    const kvb::CptEcrQuery query = kvb::BuildCptEcrQuery(db, view, "ASC");
    EXPECT_EQ(entryNumbers(query.Sql(), query.parameters), (QList<int>{1, 3, 4}));
    // The total leaves out the opening entry dated before the month.
    EXPECT_DOUBLE_EQ(kvb::CptEcrPeriodTotal(db, query, false), 70);
    EXPECT_DOUBLE_EQ(kvb::CptEcrPeriodTotal(db, query, true), 170);
}

// A journal is listed by its number, whatever account the lines are on: entry 3 is on the same
// client but in journal 1, so it is left out. The line numbered 0 on the bank account is the
// centralisation.
TEST_F(CptEcrQueryTest, AJournalListsItsLinesWithoutCentralisation)
{
    const qint32 bank = addAccount("", "51200000", "BANQUE", 2);
    const qint32 client = addAccount("4110", "000001", "DUPONT");
    line(0, "31/01/2024", bank, -50, 0, 12);
    line(2, "05/01/2024", client, 50, 0, 12);
    line(3, "06/01/2024", client, 50, 0, 1);
    line(4, "07/01/2024", client, -20, 9, 12);
    CptEcrView view;
    view.num = bank;
    view.ncpt = "51200000";
    view.kind = CptRecordKind::Journal;
    view.jl = "12";
    EXPECT_EQ(listed(view), (QList<int>{2, 4}));
    view.start = "01/01/2024";
    const kvb::CptEcrQuery query = kvb::BuildCptEcrQuery(db, view, "ASC");
    EXPECT_TRUE(query.period);
    EXPECT_DOUBLE_EQ(kvb::CptEcrPeriodTotal(db, query, true), 50);
}

// The balance is credit minus debit, 100 - 25 = 75, read from the database passed in. An account
// that is not there gives 0.
TEST_F(CptEcrQueryTest, TheBalanceInAnotherExercise)
{
    const qint32 client = addAccount("4110", "000001", "DUPONT");
    db.Execute("UPDATE CPT SET DEBIT=25, CREDIT=100 WHERE NUM=?", {client});
    EXPECT_DOUBLE_EQ(kvb::CptBalanceIn(db, client), 75);
    EXPECT_DOUBLE_EQ(kvb::CptBalanceIn(db, client + 1000), 0);
}

} // namespace
