// The type of each accounting day: from the daily closings, from who typed the day's lines, and
// the zero entry that turns the last simplified day into a normal one.
#include "entry/days/daytype.h"
#include "tests/entry/postingdbfixture.h"

#include <gtest/gtest.h>

namespace {

using kvb::daytype::Normal;
using kvb::daytype::NotClosed;
using kvb::daytype::Simplified;

// Checks how a day's type follows from its rows in CLOJ, how the profile of the user who typed a
// line classes the day's entries, and how CheckJourneeSimplifiee turns a simplified day into a
// normal one. The tests write closings and lines straight into the tables through two small
// helpers, then ask the day functions for their verdict. The last two tests also prepare the
// answer to the message box before the call, since the conversion depends on it.
class DayTypeTest : public kvbtest::PostingDbTest {
protected:
    void SetUp() override
    {
        PostingDbTest::SetUp();
        // Profile 1 is to be recognised as an accountant and profile 5 as a collaborator; the
        // tests refer to both users by these codes.
        db.Execute("INSERT INTO USERLIST (REF, PROFIL) VALUES ('CPT', 1)");
        db.Execute("INSERT INTO USERLIST (REF, PROFIL) VALUES ('COL', 5)");
    }

    void close(const QDate& date, int noecr, int type)
    {
        db.Execute("INSERT INTO CLOJ ([DATE], NOECR, TYPEJOURNEE) VALUES (?, ?, ?)", {date, noecr, type});
    }

    void typedBy(const QDate& date, const QString& ref)
    {
        db.Execute("INSERT INTO ECR (NOECR, [DATE], AVANCE, NUMCPT, MT, REFSAISIE) VALUES (1, ?, 0, ?, 10, ?)",
                   {date, fees, ref});
    }

    const QDate day{2026, 3, 10};
};

TEST_F(DayTypeTest, TheLastClosingOfADateGivesItsType)
{
    // The same date is closed at entries 100 and 150, so the row with the higher entry number wins
    // and the day is Normal. The next day has a single closing, and the one after it none, hence
    // NotClosed.
    close(day, 100, Simplified);
    close(day, 150, Normal);
    close(day.addDays(1), 160, Simplified);
    EXPECT_EQ(kvb::GetTypeJournee(day), Normal);
    EXPECT_EQ(kvb::GetTypeJournee(day.addDays(1)), Simplified);
    EXPECT_EQ(kvb::GetTypeJournee(day.addDays(2)), NotClosed);
    // Both rows of the date closed twice take the final type.
    EXPECT_EQ(number("SELECT COUNT(*) FROM CLOJ WHERE [DATE]=? AND TYPEJOURNEE2=0", {day}), 2);
    // Up to an entry number: the rows closed at or before it.
    EXPECT_EQ(kvb::GetTypeJournee(day, 120), Simplified);
    // Entry 99 comes before the first closing at 100, so the day counts as not closed; 120 lies
    // between 100 and 150 and still sees the first type.
    EXPECT_EQ(kvb::GetTypeJournee(day, 99), NotClosed);

    // A row filled keeps its value when the date is closed again.
    close(day, 200, Simplified);
    // Of the three rows now on this date only the one closed at 200 takes the new type. The count
    // of zeros therefore stays at 2 instead of dropping to 0.
    kvb::FillTypeJournee2();
    EXPECT_EQ(number("SELECT COUNT(*) FROM CLOJ WHERE [DATE]=? AND TYPEJOURNEE2=0", {day}), 2);
    EXPECT_EQ(number("SELECT TYPEJOURNEE2 FROM CLOJ WHERE NOECR=200"), Simplified);
}

TEST_F(DayTypeTest, WhoTypedTheLinesOfADay)
{
    struct Case {
        const char* ref;
        bool comptable;
        bool collaborateur;
    } cases[] = {{"", false, false}, {"CPT", true, false}, {"*A*", true, false}, {"COL", false, true}, {"XYZ", false, false}};
    for (const Case& c : cases) {
        // The table is emptied for each case because one line left by an accountant would answer
        // for the cases after it.
        db.Execute("DELETE FROM ECR");
        typedBy(day, c.ref);
        EXPECT_EQ(kvb::HasEcrComptable(day), c.comptable) << c.ref;
        EXPECT_EQ(kvb::HasEcrCollaborateur(day), c.collaborateur) << c.ref;
        EXPECT_FALSE(kvb::HasEcrComptable(day.addDays(1))) << c.ref;
    }
}

TEST_F(DayTypeTest, TheZeroEntryTurnsTheDayNormal)
{
    addJournal("00", "58100000", "JOURNAL DE CLOTURE");
    const qint32 profits = addAccount("", "77880000", "PROFITS EXCEPTIONNELS");
    kvb::WritePref(kvb::Pref::ProfitsExceptionnels, "77880000");
    kvb::WritePref(kvb::Pref::TypeJourneeEnCours, "1");
    db.Execute("INSERT INTO ECR (NOECR, [DATE], AVANCE, NUMCPT, MT) VALUES (41, ?, 0, ?, 10)", {day, fees});
    // The false passed to CheckJourneeSimplifiee below selects the wording for a change of month;
    // true selects the one for the year's closing.
    dialogs.AnswerMsgBox(platform::ui::vbYes,
                         "Le changement de mois ne peut avoir lieu car la dernière journée comptable clôturée "
                         "(10/03/2026) est une journée simplifiée !");
    int housekeeping = 0;
    kvb::InstallDayTypeRefresh([&housekeeping] { ++housekeeping; });
    const bool madeNormal = kvb::CheckJourneeSimplifiee(day, false);
    // The callback refers to a local counter, so it is removed before the assertion, which could
    // leave the test early.
    kvb::InstallDayTypeRefresh(nullptr);
    ASSERT_TRUE(madeNormal);
    EXPECT_EQ(housekeeping, 1) << "the main window's timer runs once";
    platform::db::Recordset rs = db.OpenRecordset("SELECT * FROM ECR WHERE NUMCPT=?", 0, {profits});
    ASSERT_FALSE(rs.Eof());
    // The highest entry number was 41, so the new entry takes 42. Its amount is zero, so it
    // changes the day's type without moving a balance.
    EXPECT_EQ(rs.Value("NOECR").number(), 42);
    EXPECT_EQ(rs.Value("MT").number(), 0);
    EXPECT_EQ(rs.Value("NUMJRL").number(), 0);
    EXPECT_EQ(rs.Value("LIBELLE").text(),
              QString("BASCULEMENT DE LA JOURNÉE SIMPLIFIÉE EN JOURNÉE 'NORMALE' AVANT CHANGEMENT DE MOIS"));
    EXPECT_EQ(rs.Value("REFSAISIE").text(), QString("ABC"));
    rs.Close();
    EXPECT_EQ(kvb::ReadPref(kvb::Pref::TypeJourneeEnCours), QString("0"));
}

TEST_F(DayTypeTest, NothingIsPostedWithoutTheAccountOrTheAnswer)
{
    addJournal("00", "58100000", "JOURNAL DE CLOTURE");
    kvb::WritePref(kvb::Pref::ProfitsExceptionnels, "77880000"); // no such account
    dialogs.AnswerMsgBox(platform::ui::vbYes, "La clôture d'exercice ne peut avoir lieu");
    // Yes is not enough here, as the account named in the preference does not exist; the second
    // call is answered No. Neither may leave a line in ECR.
    EXPECT_FALSE(kvb::CheckJourneeSimplifiee(day, true));
    dialogs.AnswerMsgBox(platform::ui::vbNo, "Le changement de mois ne peut avoir lieu");
    EXPECT_FALSE(kvb::CheckJourneeSimplifiee(day, false));
    EXPECT_EQ(number("SELECT COUNT(*) FROM ECR"), 0);
}

} // namespace
