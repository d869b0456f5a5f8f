// The fee note number of the header: automatic numbers, their give-back, uniqueness.
#include "fees/noteheader/feenotenumber.h"

#include "tests/fees/saving/feesavefixture.h"

namespace {

using kvb::Pref;

class FeeNoteNumberTest : public kvbtest::FeeSaveTest {
protected:
    void SetUp() override
    {
        FeeSaveTest::SetUp();
        PutPref(db, Pref(8), "0041");
        db.Execute("INSERT INTO TAXE (NUM, NUMKVB, NTAXE) VALUES (7, 5, '22/0001')");
        db.Execute("INSERT INTO TAXE (NUM, NUMKVB, NTAXE) VALUES (8, 5, 'L''ABC')");
    }
    kvb::FeeNumberCheck Check(const char* typed, int noteNum = 0, bool notary = false)
    {
        return kvb::ValidFeeNoteNumber(QString::fromUtf8(typed), noteNum, notary, reservation);
    }
    kvb::FeeNumberReservation reservation;
};

TEST_F(FeeNoteNumberTest, StarReservesTheNextNumberAndTypingItAgainGivesItBackFirst)
{
    const kvb::FeeNumberCheck first = Check(" * ");
    EXPECT_TRUE(first.accepted);
    EXPECT_EQ(first.number, "22/0042");
    EXPECT_EQ(kvb::ReadPref(Pref(8)), "0042");
    EXPECT_EQ(reservation.previous, "0041");
    EXPECT_EQ(Check("*").number, "22/0042");
    EXPECT_EQ(kvb::ReadPref(Pref(8)), "0042");
    // Typing the reserved number keeps it; another number gives it back.
    EXPECT_TRUE(Check("22/0042").accepted);
    EXPECT_EQ(reservation.reserved, "0042");
    EXPECT_TRUE(Check("123").accepted);
    EXPECT_EQ(kvb::ReadPref(Pref(8)), "0041");
    EXPECT_TRUE(reservation.reserved.isEmpty());
}

TEST_F(FeeNoteNumberTest, AReservationIsKeptWhenAnotherNoteTookALaterNumber)
{
    Check("*");
    kvb::WritePref(Pref(8), "0043"); // another note took a number
    kvb::GiveBackFeeNumber(reservation);
    EXPECT_EQ(kvb::ReadPref(Pref(8)), "0043");
    EXPECT_TRUE(reservation.previous.isEmpty());
}

TEST_F(FeeNoteNumberTest, TypedNumbers)
{
    const struct {
        const char* typed;
        int noteNum;
        bool notary;
        bool accepted;
        const char* shown;
        const char* message;
    } cases[] = {
        {"00/12", 0, false, true, "00/12", ""},
        {"ABC", 0, false, false, "ABC", ""},        // letters: refused silently
        {"L'ABC", 8, false, true, "L'ABC", ""},     // unless it is the note's own number
        {"L'ABC", 9, false, false, "", "Ce numéro de taxe existe déjà !"},
        {"22/0001", 0, false, false, "", "Ce numéro de taxe existe déjà !"},
        {"22/0001", 7, false, true, "22/0001", ""},
        {"", 0, false, true, "", ""},
        {"", 0, true, false, "", "Le numéro de taxe est obligatoire !"},
    };
    for (const auto& c : cases) {
        const kvb::FeeNumberCheck check = Check(c.typed, c.noteNum, c.notary);
        EXPECT_EQ(check.accepted, c.accepted) << c.typed << " " << c.noteNum;
        EXPECT_EQ(check.number, QString::fromUtf8(c.shown)) << c.typed;
        EXPECT_EQ(check.message, QString::fromUtf8(c.message)) << c.typed;
    }
}

} // namespace
