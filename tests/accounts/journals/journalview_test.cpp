/*
 * Checks how the journal view works out its period, its entry range, its rows and its balances.
 * The period and range tests call plain functions, while the others run on a database fixture.
 * There SetUp writes the accounting date and two accounts, line() adds entries to ECR, and
 * numbers() runs the built query so that filter and order are checked together. The last test also
 * changes the current user, which is shared state and is reset at its end.
 */
#include "accounts/journals/journalperiod.h"
#include "accounts/journals/journalview.h"
#include "core/records/year/maindb.h"
#include "core/records/prefs/prefs.h"
#include "core/users/currentuser.h"
#include "tests/accounts/accountsdbfixture.h"

#include <gtest/gtest.h>

namespace {

// Reads day, month, then year; a text that doesn't fit this pattern gives an invalid QDate rather
// than an error.
QDate jvDate(const char* text)
{
    return QDate::fromString(QString::fromLatin1(text), "dd/MM/yyyy");
}

TEST(JournalPeriods, EachKindEndsOnTheLastDayAndMovesItsWay)
{
    using K = kvb::JlPeriodKind;
    // A period is built back from its last day. Semaine spans eight days, so 15/03 starts on 08/03
    // and the one before ends on 07/03. Mois goes back to the whole previous month but forward to
    // the same day number: 12/04 gives 01/03-31/03, then 01/05-12/05. Annee stays where it is both
    // ways.
    const struct {
        K kind;
        const char* last;
        const char* min;
        const char* caption;
        const char* previous; // "min-max"
        const char* next;
    } cases[] = {
        {K::Jour, "05/03/2024", "05/03/2024", "Journée du 05/03/2024", "04/03/2024-04/03/2024", "06/03/2024-06/03/2024"},
        {K::Semaine, "15/03/2024", "08/03/2024", "Journées du 08/03/2024 au 15/03/2024", "29/02/2024-07/03/2024",
         "16/03/2024-23/03/2024"},
        {K::Mois, "31/03/2024", "01/03/2024", "Mois de mars", "01/02/2024-29/02/2024", "01/04/2024-30/04/2024"},
        {K::Mois, "12/04/2024", "01/04/2024", "Mois d'avril", "01/03/2024-31/03/2024", "01/05/2024-12/05/2024"},
        {K::Mois, "30/04/2024", "01/04/2024", "Mois d'avril", "01/03/2024-31/03/2024", "01/05/2024-30/05/2024"},
        {K::Mois, "20/08/2024", "01/08/2024", "Mois d'août", "01/07/2024-31/07/2024", "01/09/2024-20/09/2024"},
        {K::Mois, "02/10/2024", "01/10/2024", "Mois d'octobre", "01/09/2024-30/09/2024", "01/11/2024-02/11/2024"},
        {K::Mois, "02/05/2024", "01/05/2024", "Mois de mai", "01/04/2024-30/04/2024", "01/06/2024-02/06/2024"},
        {K::Annee, "02/05/2024", "01/01/2024", "Toute l'année", "01/01/2024-02/05/2024", "01/01/2024-02/05/2024"},
    };
    auto text = [](const kvb::JlPeriod& p) { return kvb::JlDateText(p.min) + "-" + kvb::JlDateText(p.max); };
    for (const auto& c : cases) {
        const kvb::JlPeriod period = kvb::JlPeriodEnding(jvDate(c.last), c.kind);
        EXPECT_EQ(kvb::JlDateText(period.min), c.min) << c.last;
        EXPECT_EQ(kvb::JlPeriodCaption(period, c.kind), QString::fromUtf8(c.caption)) << c.last;
        EXPECT_EQ(text(kvb::JlPeriodPrevious(period, c.kind)), c.previous) << c.last;
        EXPECT_EQ(text(kvb::JlPeriodNext(period, c.kind)), c.next) << c.last;
    }
    // Eight-day windows stay eight days long both ways.
    kvb::JlPeriod week = kvb::JlPeriodEnding(jvDate("15/03/2024"), K::Semaine);
    // Two steps lead from 08/03-15/03 to 16/03-23/03, then to 24/03-31/03. Both ends belong to the
    // period, so eight days give a difference of 7.
    week = kvb::JlPeriodNext(kvb::JlPeriodNext(week, K::Semaine), K::Semaine);
    EXPECT_EQ(week.min.daysTo(week.max), 7);
    // A month whose next lacks the day ends on its last day, then keeps it.
    kvb::JlPeriod march{jvDate("01/03/2024"), jvDate("31/03/2024")};
    // 31/03 becomes 30/04 and then 30/05: each step starts from the current end alone, so the 31
    // is not found again in May.
    EXPECT_EQ(text(kvb::JlPeriodNext(kvb::JlPeriodNext(march, K::Mois), K::Mois)), "01/05/2024-30/05/2024");
}

TEST(JournalRanges, OnlyTwoNumbersAboveZeroMakeARange)
{
    // Blanks around the numbers are accepted. A lone number, a zero bound or letters make no
    // range, and both outputs are then set to 0.
    const struct {
        const char* sInit;
        bool range;
        qint32 first, last;
    } cases[] = {
        {"= 1204- 1206", true, 1204, 1206}, {"=1204-1206", true, 1204, 1206}, {"", false, 0, 0},
        {"=", false, 0, 0},                 {"=0-12", false, 0, 0},           {"=12", false, 0, 0},
        {"=X-Y", false, 0, 0},
    };
    for (const auto& c : cases) {
        // Starting from -1 shows that a refused text really writes 0 to both outputs instead of
        // leaving them untouched.
        qint32 first = -1, last = -1;
        EXPECT_EQ(kvb::ParseJlGenRange(c.sInit, first, last), c.range) << c.sInit;
        EXPECT_EQ(first, c.first) << c.sInit;
        EXPECT_EQ(last, c.last) << c.sInit;
    }
}

class JournalViews : public kvbtest::AccountsDbTest {
protected:
    void SetUp() override
    {
        AccountsDbTest::SetUp();
        kvb::WritePref(kvb::Pref::DateComptable, "15/04/2024");
        bankJournal = addAccount("", "5120", "BANQUE", 2);
        // Ties the bank account to journal 1 through JL='01' and gives it the debit of 1000 from
        // which the balance test counts.
        db.Execute("UPDATE CPT SET JL='01', DEBIT=1000, CREDIT=0 WHERE NUM=?", {bankJournal});
        client = addAccount("4110", "000001", "DUPONT");
    }

    // Adds one entry on the client account. A negative avance is stored as NULL, which the tests
    // expect to count as posted, just like 0.
    void line(int noecr, const char* date, int avance, double mt, int journal = 1)
    {
        db.Execute("INSERT INTO ECR (NOECR, DATE, AVANCE, NUMCPT, MT, NUMJRL, LIBELLE) VALUES (?, ?, ?, ?, ?, ?, 'L')",
                   {noecr, jvDate(date), avance < 0 ? platform::Variant::Null() : platform::Variant(avance), client, mt, journal});
    }

    QList<int> numbers(const kvb::JlGenView& view)
    {
        // Returns the numbers in the order of the query's rows, so a comparison with a list fails
        // on a wrong order as well as on a wrong filter.
        const kvb::JlGenQuery query = kvb::BuildJlGenQuery(view);
        return entryNumbers(query.sql, query.parameters);
    }

    qint32 bankJournal = 0, client = 0;
};

TEST_F(JournalViews, AnEmptyYearOpensOnTheAccountingDate)
{
    EXPECT_EQ(kvb::JlGenLastDate(false), jvDate("15/04/2024"));
}

TEST_F(JournalViews, TheViewEndsOnTheLastPostedLine)
{
    // Entry 2 has a NULL avance and still sets the last posted date, 05/04. Entry 900001, with
    // avance 9, moves the end to 20/04 only when the argument is true.
    line(1, "02/04/2024", 0, 10);
    line(2, "05/04/2024", -1, 10);
    line(900001, "20/04/2024", 9, 10);
    EXPECT_EQ(kvb::JlGenLastDate(false), jvDate("05/04/2024"));
    EXPECT_EQ(kvb::JlGenLastDate(true), jvDate("20/04/2024"));
}

TEST_F(JournalViews, HeldAndAdvanceLinesFollowThePostedOnes)
{
    // One line for each treatment: 1, 2 and 4 are posted, 4 of them in journal 2; 800001 is held
    // with avance 2 and comes after the posted ones; 3 has avance 9 and shows in the day view
    // only; number 0 is not listed at all.
    line(1, "02/04/2024", 0, 10);
    line(3, "03/04/2024", 9, 10);
    line(800001, "03/04/2024", 2, 10);
    line(2, "03/04/2024", -1, 10);
    line(4, "03/04/2024", 0, 10, 2);
    line(0, "03/04/2024", 0, 10);
    kvb::JlGenView view;
    view.period = {jvDate("01/04/2024"), jvDate("30/04/2024")};
    view.kind = kvb::JlPeriodKind::Mois;
    EXPECT_EQ(numbers(view), (QList<int>{2, 1, 4, 800001}));
    view.journal = 1;
    EXPECT_EQ(numbers(view), (QList<int>{2, 1, 800001}));
    view.kind = kvb::JlPeriodKind::Jour;
    view.period = {jvDate("03/04/2024"), jvDate("03/04/2024")};
    EXPECT_EQ(numbers(view), (QList<int>{2, 800001, 3})) << "the day view shows advance lines";
    view.kind = kvb::JlPeriodKind::Annee;
    view.period = {jvDate("01/01/2024"), jvDate("30/04/2024")};
    // The range 2 to 3 leaves 2 alone: 3 lies within it but is an advance line, and 800001 lies
    // outside.
    view.first = 2;
    view.last = 3;
    EXPECT_EQ(numbers(view), (QList<int>{2}));
}

TEST_F(JournalViews, APastMonthsBalanceTakesOffTheLaterPostedLines)
{
    // The balance starts from the account's 1000 and takes off posted lines dated after the day
    // asked for. At 31/03 that is 1000 - 250 - 50 = 700; at 02/04 only the 50 is later, hence 950.
    // Avance 9 and 2 and the other journal's line don't count.
    line(1, "15/03/2024", 0, 100);
    line(2, "02/04/2024", 0, 250);
    line(3, "03/04/2024", -1, 50);
    line(4, "05/04/2024", 9, 70);
    line(800001, "06/04/2024", 2, 30);
    line(5, "07/04/2024", 0, 40, 2);
    EXPECT_DOUBLE_EQ(kvb::JlGenBalance(1, jvDate("30/04/2024")), 1000);
    EXPECT_DOUBLE_EQ(kvb::JlGenBalance(1, jvDate("31/03/2024")), 700);
    EXPECT_DOUBLE_EQ(kvb::JlGenBalance(1, jvDate("02/04/2024")), 950);
    EXPECT_DOUBLE_EQ(kvb::JlGenBalance(2, jvDate("31/03/2024")), 0 - 40) << "a journal without its row counts from 0";
}

TEST_F(JournalViews, OnlyACollaboratorsSimplifiedDayPrintsItsExtractWithoutTheRightsCheck)
{
    kvb::WritePref(kvb::Pref::TypeJourneeEnCours, "1");
    // The first row meets every condition: profile 5, a single day equal to the accounting date
    // set in SetUp, and day type 1. Each later row breaks one of them.
    const struct {
        int profile;
        const char* from;
        const char* to;
        const char* dayType;
        bool expected;
    } cases[] = {
        {5, "15/04/2024", "15/04/2024", "1", true},
        {1, "15/04/2024", "15/04/2024", "1", false},
        {5, "14/04/2024", "14/04/2024", "1", false}, // not the accounting date
        {5, "14/04/2024", "15/04/2024", "1", false}, // more than one day
        {5, "15/04/2024", "15/04/2024", "0", false}, // an ordinary day
    };
    for (const auto& c : cases) {
        kvb::CurrentUser().PROFIL = c.profile;
        kvb::WritePref(kvb::Pref::TypeJourneeEnCours, c.dayType);
        EXPECT_EQ(kvb::JlGenExtractOfSimplifiedDay(jvDate(c.from), jvDate(c.to)), c.expected)
            << c.profile << " " << c.from << "-" << c.to << " " << c.dayType;
    }
    // The user outlives the test, so the profile must be put back before other tests run.
    kvb::CurrentUser() = {};
}

} // namespace
