/*
 * Computes again the amounts of fee lines whose account ends in "N", using the rates in force at
 * the date of their note. RecalcTaxeLignesN works on one database, while RecalcLignesN takes the
 * office's database and its closed copies in data/ANT. Every line is inserted with an MT of 99, so
 * 99 afterwards means the line was left alone. The helpers take the database as a parameter
 * because several are filled in the same way.
 */
#include "schema/repair/checks/feelinesn.h"

#include "tests/schema/ledgerfixture.h"

namespace {

class FeeLinesNTest : public kvbtest::LedgerTest {
protected:
    void SetUp() override
    {
        LedgerTest::SetUp();
        kvb::WritePref(kvb::Pref::DateComptable, QStringLiteral("31/12/2022"));
        // VALDATE is the day from which a value holds. TVA changes in 2014, so the same line gives
        // 19.6 on a note of 2013 and 20 on one of 2016.
        for (const auto& [name, value, date] : {std::tuple{"TVA", "0.196", "01/01/2000"}, std::tuple{"TVA", "0.2", "01/01/2014"},
                                                std::tuple{"MINI", "25", "01/01/2000"}})
            db.Execute("INSERT INTO VARTAXE (NOMVAR, VALVAR, VALDATE) VALUES (?, ?, ?)",
                       {QString::fromLatin1(name), QString::fromLatin1(value), platform::CDate(QString::fromLatin1(date))});
    }

    static void AddNote(platform::db::Database into, int num, const char* date)
    {
        into.Execute("INSERT INTO TAXE (NUM, [DATE]) VALUES (?, ?)", {num, platform::CDate(QString::fromLatin1(date))});
    }

    // Answers the line's NUM; MT starts at 99.
    static int AddFeeLine(platform::db::Database into, int note, const char* account, const char* qtbase, const char* serie,
                          const char* prix, const char* min = "")
    {
        into.Execute("INSERT INTO LIGNES_TAXE (NUMJTX, CPT, QTBASE, SERIE, PRIX, [MIN], MT) VALUES (?, ?, ?, ?, ?, ?, 99)",
                     {note, QString::fromLatin1(account), QString::fromLatin1(qtbase), QString::fromLatin1(serie),
                      QString::fromLatin1(prix), QString::fromLatin1(min)});
        return LedgerTestLast(into);
    }

    // The highest NUM belongs to the line just inserted, provided the numbers grow and nothing
    // else writes to the table in between.
    static int LedgerTestLast(platform::db::Database from)
    {
        return platform::CLng(ReadIn(from, "SELECT MAX(NUM) AS N FROM LIGNES_TAXE", "N"));
    }

    static double Mt(platform::db::Database from, int line)
    {
        return platform::CDbl(ReadIn(from, "SELECT MT FROM LIGNES_TAXE WHERE NUM=?", "MT", {line}));
    }
};

TEST_F(FeeLinesNTest, LinesInNAreComputedAgainAtTheirNoteDate)
{
    AddNote(db, 1, "15/03/2013");
    AddNote(db, 2, "15/03/2016");
    // The amount is QTBASE x SERIE x PRIX, as in 2 x 3 x 1.5 = 9. PRIX and MIN may name a variable
    // of VARTAXE, and numbers are typed with a decimal comma. An empty SERIE after a quantity is
    // simply left out, whereas an empty QTBASE before a SERIE counts as zero.
    const struct {
        int note;
        const char* account;
        const char* qtbase;
        const char* serie;
        const char* prix;
        const char* min;
        double mt;
    } cases[] = {
        {1, "7062010N", "2", "3", "1,5", "", 9},
        {1, "7062010N", "100", "", "TVA", "", 19.6},
        {2, "7062010N", "100", "", "TVA", "", 20},
        {2, "7062010N", "", "3", "7", "", 0},      // a zero factor opens the formula
        {2, "7062010N", "", "3", "7", "MINI", 25}, // then the minimum holds
        {2, "4422000N", "2,5", "", "1", "", 3},    // whole units, halves upward
        {2, "4421100N", "2,25", "", "1", "", 2},
        {2, "4421100N", "2,25", "", "", "", 2.25}, // no price: no whole units
        {2, "7062010N", "", "", "", "", 99},       // nothing to compute: left alone
        {2, "70620100", "2", "3", "4", "", 99},    // not in "N"
    };
    // Keeps the NUMs in the order of the cases, since one call computes all the lines and each
    // result is then matched by index.
    std::vector<int> lines;
    for (const auto& c : cases)
        lines.push_back(AddFeeLine(db, c.note, c.account, c.qtbase, c.serie, c.prix, c.min));
    kvb::RecalcTaxeLignesN(db);
    for (size_t i = 0; i < lines.size(); ++i)
        EXPECT_NEAR(Mt(db, lines[i]), cases[i].mt, 1e-9) << cases[i].account << " " << cases[i].qtbase << " " << cases[i].prix;
}

TEST_F(FeeLinesNTest, ClosedCopiesOfTheSameDatabaseAreComputedToo)
{
    AddNote(db, 1, "15/03/2016");
    const int office = AddFeeLine(db, 1, "7062010N", "2", "", "5");
    // The name is the main database's followed by a closing date, which makes it a closed copy.
    // KVB2019 does not have that form and must be skipped.
    platform::db::Database copy = NewSchemaDb(QStringLiteral("data/ANT/KVB31-12-2021.MDB"));
    platform::db::Database other = NewSchemaDb(QStringLiteral("data/ANT/KVB2019.MDB"));
    for (platform::db::Database year : {copy, other}) {
        AddNote(year, 1, "15/03/2016");
        AddFeeLine(year, 1, "7062010N", "3", "", "5");
    }
    kvb::RecalcLignesN();
    EXPECT_NEAR(Mt(db, office), 10, 1e-9);
    // Each archive database received a single line, hence NUM 1. The copy gives 3 x 5 = 15, and
    // the other still has its 99.
    EXPECT_NEAR(Mt(copy, 1), 15, 1e-9);
    EXPECT_NEAR(Mt(other, 1), 99, 1e-9);
}

} // namespace
