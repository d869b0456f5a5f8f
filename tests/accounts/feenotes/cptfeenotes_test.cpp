/*
 * Checks the fee notes listed for one account, their total and the text of their number. Three
 * notes are inserted, two for the account and one for another, then read back through functions
 * that take the account number.
 */
#include "accounts/feenotes/cptfeenotes.h"
#include "tests/accounts/accountsdbfixture.h"

#include <gtest/gtest.h>

namespace {

using CptFeeNotes = kvbtest::AccountsDbTest;

TEST_F(CptFeeNotes, TheNotesOfTheAccountTheirTotalAndTheFinishedMark)
{
    const qint32 client = addAccount("4110", "12", "MARTIN");
    const qint32 other = addAccount("4110", "13", "DURAND");
    const auto note = [this](qint32 num, const char* ntaxe, double total, int termine) {
        db.Execute("INSERT INTO TAXE (NUMKVB, NTAXE, REF, DATE, OBJET, TOTAL, TERMINE) VALUES (?, ?, 'R1', ?, 'VENTE', ?, ?)",
                   {num, QString::fromLatin1(ntaxe), QDate(2024, 3, 2), total, termine});
    };
    // Inserted out of order, so that finding T1 first shows that the list is sorted. The note of
    // the other account must appear neither in the list nor in the total, 250.5 + 100 = 350.5.
    note(client, "T2", 250.5, 1);
    note(client, "T1", 100, 0);
    note(other, "T9", 999, 0);

    const QList<kvb::CptFeeNote> notes = kvb::LoadCptFeeNotes(client);
    ASSERT_EQ(notes.size(), 2);
    EXPECT_EQ(notes[0].ntaxe, "T1");
    EXPECT_EQ(notes[0].lib, "MARTIN");
    EXPECT_EQ(notes[0].ref, "R1");
    EXPECT_EQ(notes[0].objet, "VENTE");
    EXPECT_EQ(kvb::FeeNoteNumberText(notes[0]), "T1");
    // The finished mark is added to the text only; ntaxe itself stays bare.
    EXPECT_EQ(kvb::FeeNoteNumberText(notes[1]), "T2 (T)");
    EXPECT_GT(notes[1].num, 0);
    EXPECT_DOUBLE_EQ(kvb::CptFeeNotesTotal(client), 350.5);

    const qint32 none = addAccount("4110", "14", "SANS");
    EXPECT_TRUE(kvb::LoadCptFeeNotes(none).isEmpty());
    EXPECT_DOUBLE_EQ(kvb::CptFeeNotesTotal(none), 0);
}

} // namespace
