// The purge of finished fee notes: which notes stay, and a failing note left whole.
#include "schema/repair/checks/feepurge.h"

#include "core/records/prefs/prefs.h"
#include "core/settings/programini.h"
#include "tests/schema/schemadbfixture.h"

#include <gtest/gtest.h>

namespace {

// Each test writes its notes, runs the purge over the whole table and then asks by NUM which notes
// are left. Every note has one fee line, so the tests can also see whether the lines share their
// note's fate.
class FeePurge : public kvbtest::SchemaDbTest {
protected:
    void SetUp() override
    {
        SchemaDbTest::SetUp();
        kvb::WritePref(kvb::Pref::DateComptable, QStringLiteral("31/12/2022"));
    }

    // The INOT2 and IEMOLREM fields and their counts start at 0, so nothing is awaited unless a
    // test says so. The NUM answered is the highest in TAXE, which is right only while nothing
    // else inserts a note.
    qint32 note(const QString& ntaxe, int termine, const QString& canevas = QString(), double total = 0)
    {
        db.Execute("INSERT INTO TAXE (NTAXE, TERMINE, CANEVAS, TOTAL, INOT2, INOT2COUNT, IEMOLREM, IEMOLREMCOUNT) "
                   "VALUES (?, ?, ?, ?, 0, 0, 0, 0)",
                   {ntaxe, termine, canevas, total});
        platform::db::Recordset rs = db.OpenRecordset("SELECT MAX(NUM) AS LAST FROM TAXE");
        const qint32 num = qint32(rs.Value("LAST").number());
        rs.Close();
        db.Execute("INSERT INTO LIGNES_TAXE (NUMJTX, CPT, MT) VALUES (?, '70610000', 10)", {num});
        return num;
    }

    bool kept(qint32 num)
    {
        platform::db::Recordset rs = db.OpenRecordset("SELECT NUM FROM TAXE WHERE NUM=?", platform::db::dbOpenSnapshot, {num});
        const bool found = !rs.Eof();
        rs.Close();
        return found;
    }

    // The query must take the note's NUM as its only parameter and give the count in its first
    // column.
    int count(const char* sql, qint32 num)
    {
        platform::db::Recordset rs = db.OpenRecordset(QLatin1String(sql), platform::db::dbOpenSnapshot, {num});
        const int n = int(rs.Value(0).number());
        rs.Close();
        return n;
    }
};

TEST_F(FeePurge, KeepRules)
{
    // A finished note stays while an unfinished one has a matching number: 1234P holds 1234, 0012A
    // holds 12 despite the zeros, and 12350 holds 1235 because it begins with it. 7778 does not
    // begin with 7777, so that note goes.
    const struct {
        const char* finished;
        const char* open; // an unfinished neighbour, or nothing
        bool stays;
    } cases[] = {
        {"1234", "1234P", true}, {"12", "0012A", true}, {"1235", "12350", true},
        {"ABC", "", false},      {"5555", "", false},   {"7777", "7778", false},
    };
    std::vector<std::pair<qint32, bool>> notes;
    for (const auto& c : cases) {
        notes.emplace_back(note(QString::fromLatin1(c.finished), 1), c.stays);
        if (*c.open)
            note(QString::fromLatin1(c.open), 0);
    }
    const qint32 awaited = note("8888", 1);
    // INOT2 is 1 while INOT2COUNT is still 0: that difference alone keeps note 8888, which is
    // finished and has no open neighbour.
    db.Execute("UPDATE TAXE SET INOT2=1, INOT2COUNT=0 WHERE NUM=?", {awaited});
    kvb::PurgeTaxesTerminees(false);
    for (const auto& [num, stays] : notes)
        EXPECT_EQ(kept(num), stays) << num;
    EXPECT_TRUE(kept(awaited));
    // Index 3 is the note "ABC", which was purged, so its fee line must have gone too.
    EXPECT_EQ(count("SELECT COUNT(*) FROM LIGNES_TAXE WHERE NUMJTX=?", notes[3].first), 0);
}

TEST_F(FeePurge, UnsettledParticipationAndNotTwoMode)
{
    const qint32 notTwo = note("900", 1, "NOT2", 50);
    const qint32 ordinary = note("901", 1);
    // The PARTAP row matters only through preference 205: at 1 it keeps the note, at 0 the same
    // call purges it.
    db.Execute("INSERT INTO PARTAP (NUMJTX) VALUES (?)", {notTwo});
    kvb::WritePref(kvb::Pref(205), "1");
    kvb::PurgeTaxesTerminees(true);
    EXPECT_TRUE(kept(notTwo));
    EXPECT_TRUE(kept(ordinary)); // never a candidate in the NOT2 mode
    kvb::WritePref(kvb::Pref(205), "0");
    kvb::PurgeTaxesTerminees(true);
    EXPECT_FALSE(kept(notTwo));
    EXPECT_TRUE(kept(ordinary));
}

TEST_F(FeePurge, SuffixedNumbersIgnoreTheirNeighboursOnlyForTheConfiguredOffice)
{
    kvb::WritePref(kvb::Pref::Crpcen, "12345");
    const qint32 lettered = note("3000B", 1);
    const qint32 dotted = note("3001.", 1);
    const qint32 plain = note("3002", 1);
    note("3000", 0);
    note("3001", 0);
    note("3002X", 0);
    kvb::PurgeTaxesTerminees(false); // no office configured: every neighbour holds
    EXPECT_TRUE(kept(lettered));
    EXPECT_TRUE(kept(dotted));
    // The number now equals the office's Crpcen preference. Notes 3000B and 3001. are no longer
    // held by the open 3000 and 3001, but 3002 has no suffix of its own and is still held by
    // 3002X.
    kvb::WriteProgramParam("PURGECRPCEN", "12345");
    kvb::PurgeTaxesTerminees(false);
    EXPECT_FALSE(kept(lettered));
    EXPECT_FALSE(kept(dotted));
    EXPECT_TRUE(kept(plain));
    // The parameter is emptied again so that later tests find no office configured. A failed
    // EXPECT does not end the test, so this line is reached even then.
    kvb::WriteProgramParam("PURGECRPCEN", "");
}

TEST_F(FeePurge, AFailingNoteIsLeftWhole)
{
    const qint32 num = note("4000", 1);
    db.Execute("INSERT INTO PARTAR (NUMJTX) VALUES (?)", {num});
    // Without PARTAP the purge of note 4000 has to fail. The note, its PARTAR row and its fee line
    // must all still be there, so no deletion may remain from a purge that stopped halfway.
    db.Execute("DROP TABLE PARTAP");
    EXPECT_ANY_THROW(kvb::PurgeTaxesTerminees(false));
    EXPECT_TRUE(kept(num));
    EXPECT_EQ(count("SELECT COUNT(*) FROM PARTAR WHERE NUMJTX=?", num), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM LIGNES_TAXE WHERE NUMJTX=?", num), 1);
}

} // namespace
