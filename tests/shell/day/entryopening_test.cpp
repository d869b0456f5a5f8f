#include "shell/day/entryopening.h"

#include "tests/accounts/accountsdbfixture.h"

#include <gtest/gtest.h>

namespace {

TEST(EntryOpening, TheProposedDate)
{
    struct Case {
        bool advance;
        const char* advanceDate;
        const char* expected;
    };
    for (const Case& c : std::initializer_list<Case>{{false, "20/03/2026", "16/03/2026"},
                                                     {true, "20/03/2026", "20/03/2026"},
                                                     {true, "16/03/2026", "17/03/2026"},
                                                     {true, "01/03/2026", "17/03/2026"},
                                                     {true, "", "17/03/2026"}})
        EXPECT_EQ(kvb::ProposedEntryDate(c.advance, "16/03/2026", c.advanceDate), c.expected) << c.advanceDate;
}

TEST(EntryOpening, WhatANewDayWrites)
{
    struct Case {
        const char* chosen;
        const char* pending;
        int profile;
        bool accountantTyped;
        bool dateSet;
        bool simplified;
    };
    for (const Case& c : std::initializer_list<Case>{
             {"16/03/2026", "0", 1, false, false, false}, // the same day, nothing pending
             {"16/03/2026", "1", 1, false, true, false},  // the same day with the deposit work pending
             {"17/03/2026", "0", 1, false, true, false},
             {"17/03/2026", "0", 5, false, true, true},
             {"17/03/2026", "0", 5, true, true, false},
         }) {
        const kvb::DayStartWrites writes = kvb::DecideDayStart(c.chosen, "16/03/2026", c.pending, c.profile, c.accountantTyped);
        EXPECT_EQ(writes.dateSet, c.dateSet) << c.chosen << " " << c.pending << " " << c.profile;
        EXPECT_EQ(writes.simplifiedDay, c.simplified) << c.chosen << " " << c.profile;
    }
}

TEST(EntryOpening, TheDayIsClosedWhenItsLastEntryIsTheLastClosed)
{
    EXPECT_TRUE(kvb::EntryDayClosed(41, "41", QDate(2026, 3, 16), "16/03/2026"));
    EXPECT_FALSE(kvb::EntryDayClosed(42, "41", QDate(2026, 3, 16), "16/03/2026"));
    EXPECT_FALSE(kvb::EntryDayClosed(41, "41", QDate(2026, 3, 15), "16/03/2026"));
}

TEST(EntryOpening, Captions)
{
    bool tell = true;
    EXPECT_EQ(kvb::EntryWindowCaption(false, "16/03/2026", "KVB - 16/03/2026", 1, false, false, tell),
              "Saisie des écritures au 16/03/2026");
    EXPECT_FALSE(tell);
    EXPECT_EQ(kvb::EntryWindowCaption(false, "16/03/2026", "KVB - 16/03/2026 - Journée simplifiée", 1, false, false, tell),
              "Saisie des écritures au 16/03/2026 - Journée simplifiée");
    EXPECT_EQ(kvb::EntryWindowCaption(true, "17/03/2026", "", 1, true, false, tell),
              "Saisie d'avance au 17/03/2026 - Journée simplifiée");
    EXPECT_FALSE(tell);
    EXPECT_EQ(kvb::EntryWindowCaption(true, "17/03/2026", "", 1, true, true, tell), "Saisie d'avance au 17/03/2026");
    EXPECT_EQ(kvb::EntryWindowCaption(true, "17/03/2026", "", 5, false, false, tell),
              "Saisie d'avance au 17/03/2026 - Journée simplifiée");
    EXPECT_TRUE(tell);
}

class ReconciliationReminder : public kvbtest::AccountsDbTest {
protected:
    void journal(const QString& jl, const QString& ncpt, const QString& lib)
    {
        const qint32 num = addAccount("", ncpt, lib, 2);
        db.Execute("UPDATE CPT SET JL=? WHERE NUM=?", {jl, num});
    }
    void imported(const QString& jl, int noEcr, const QDate& date)
    {
        addLine(noEcr, date);
        db.Execute("INSERT INTO RBQIMP (JL, NOECR, [DATE]) VALUES (?, ?, ?)", {jl, noEcr, date});
    }
};

TEST_F(ReconciliationReminder, JournalsLeftFifteenDaysAreListed)
{
    journal("12", "51210000", "BANQUE CDC");
    journal("13", "51300000", "BANQUE OFFICE");
    journal("14", "53000000", "CAISSE");
    imported("12", 1, QDate(2026, 3, 1));
    imported("13", 2, QDate(2026, 3, 2));
    imported("14", 3, QDate(2026, 1, 2));
    EXPECT_EQ(kvb::StaleReconciliationJournals("12", "13", QDate(2026, 3, 16)), "\r\n12 - BANQUE CDC");
    EXPECT_EQ(kvb::StaleReconciliationJournals("12", "13", QDate(2026, 3, 17)), "\r\n12 - BANQUE CDC\r\n13 - BANQUE OFFICE");
    // A journal never imported is not listed.
    journal("15", "51500000", "BANQUE NEUVE");
    EXPECT_EQ(kvb::StaleReconciliationJournals("15", "", QDate(2026, 3, 17)), "");
    EXPECT_EQ(kvb::ReconciliationReminderTitle("17/03/2026"), "Avant d'ouvrir la journée du 17/03/2026");
}

TEST_F(ReconciliationReminder, AnOfficeWithoutTheJournalsSetListsNoAccountWithoutJournal)
{
    journal("12", "51210000", "BANQUE CDC");
    const qint32 client = addAccount("4110", "000123", "DUPONT");
    db.Execute("UPDATE CPT SET JL='' WHERE NUM=?", {client});
    imported("", 1, QDate(2026, 1, 2));
    imported("12", 2, QDate(2026, 1, 2));
    EXPECT_EQ(kvb::StaleReconciliationJournals("", "", QDate(2026, 3, 17)), "");
    EXPECT_EQ(kvb::StaleReconciliationJournals("12", "", QDate(2026, 3, 17)), "\r\n12 - BANQUE CDC");
}

} // namespace
