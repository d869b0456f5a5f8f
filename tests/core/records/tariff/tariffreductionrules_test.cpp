/*
 * Checks which reduction rule applies to an article at a date, how many notes use a rule or an
 * article, and the sum of a note's reduction lines. The vintage passed to a routine selects the
 * set of tables it reads, so the tests place rows in one set and make sure the other does not see
 * them.
 */
#include "core/records/tariff/tariffreductionrules.h"

#include "tests/core/tariffdbfixture.h"

namespace {

class TariffReductionRulesTest : public kvbtest::TariffDbTest {
protected:
    void SetUp() override
    {
        TariffDbTest::SetUp();
        // Vintage 1 uses the tables without prefix and vintage 2 those beginning with D2020_;
        // LIGNES_TAXE is common to both.
        for (const char* prefix : {"", "D2020_"}) {
            const QString p = QString::fromLatin1(prefix);
            db.Execute("CREATE TABLE " + p + "REMMOD (NUM COUNTER, LIB TEXT(255), DTDEB DATETIME, DTFIN DATETIME)");
            db.Execute("CREATE TABLE " + p + "REMMODART (NUM COUNTER, NUMREMMOD LONG, NUMTAXENOT LONG)");
            db.Execute("CREATE TABLE " + p + "REMOBLI (NUM COUNTER, NUMJTX LONG, NUMREMMOD LONG, NUMLIGNESTAXE LONG, NUMTAXENOT LONG)");
        }
        db.Execute("CREATE TABLE LIGNES_TAXE (NUM COUNTER, NUMJTX LONG, CPT TEXT(10), MT DOUBLE)");
    }

    // Adds a rule and its link to one article. An empty end date is stored as null, meaning a rule
    // with no end. The prefix is joined into the statement because a table name cannot be a bound
    // parameter.
    void Rule(const char* prefix, int num, const char* start, const char* end, int article)
    {
        const QString p = QString::fromLatin1(prefix);
        db.Execute("INSERT INTO " + p + "REMMOD (NUM, DTDEB, DTFIN) VALUES (?, ?, ?)",
                   {num, platform::CDate(QString::fromLatin1(start)), *end == 0 ? platform::Variant() : platform::CDate(QString::fromLatin1(end))});
        db.Execute("INSERT INTO " + p + "REMMODART (NUMREMMOD, NUMTAXENOT) VALUES (?, ?)", {num, article});
    }
};

// On 31/12/2018 rules 1 and 2 both apply, and the later one, 2, wins. The start day itself counts,
// as 01/01/2017 already gives rule 1. No date, or no rule in force, gives 0.
TEST_F(TariffReductionRulesTest, TheLastRuleValidAtTheDateIsTheArticles)
{
    Rule("", 1, "01/01/2017", "31/12/2018", 12);
    Rule("", 2, "01/06/2018", "", 12);
    Rule("D2020_", 3, "01/01/2021", "", 12);
    const struct {
        int millesime;
        const char* date;
        int rule;
    } cases[] = {{1, "01/01/2016", 0}, {1, "01/01/2017", 1}, {1, "31/12/2018", 2}, {1, "01/01/2025", 2},
                 {1, "", 0},           {2, "31/12/2020", 0}, {2, "01/01/2021", 3}};
    for (const auto& c : cases)
        EXPECT_EQ(kvb::GetRemModArticle(12, c.millesime, QString::fromLatin1(c.date)), c.rule) << c.millesime << " " << c.date;
    EXPECT_EQ(kvb::GetRemModArticle(13, 1, QStringLiteral("01/01/2025")), 0);
}

TEST_F(TariffReductionRulesTest, NotesAreCountedOnceAndReductionLinesSummed)
{
    // Note 1 has two rows under rule 5, for articles 12 and 13, so the three rows of that rule
    // stand for two notes.
    for (const auto& [note, rule, article] : {std::tuple{1, 5, 12}, {1, 5, 13}, {2, 5, 12}, {3, 6, 14}})
        db.Execute("INSERT INTO D2020_REMOBLI (NUMJTX, NUMREMMOD, NUMTAXENOT) VALUES (?, ?, ?)", {note, rule, article});
    EXPECT_EQ(kvb::CountTaxesRemMod(5, 2), 2);
    EXPECT_EQ(kvb::CountTaxesRemArticle(12, 2), 2);
    EXPECT_EQ(kvb::CountTaxesRemArticle(14, 2), 1);
    // The rows went into the D2020_ table only, so vintage 1 finds none.
    EXPECT_EQ(kvb::CountTaxesRemMod(5, 1), 0);
    for (const auto& [account, amount] : {std::pair{"70962000", -10.5}, {"70961000", -4.0}, {"70964000", -100.0}, {"70620000", 50.0}})
        db.Execute("INSERT INTO LIGNES_TAXE (NUMJTX, CPT, MT) VALUES (7, ?, ?)", {QString::fromLatin1(account), amount});
    // Only 70962000 and 70961000 enter the sum: -10.5 and -4 make -14.5. The 70964000 line is left
    // out although it is negative too.
    EXPECT_DOUBLE_EQ(kvb::SumTaxeRemiseLines(7), -14.5);
    // An SQL SUM over no rows is null; a note without lines must still give zero.
    EXPECT_DOUBLE_EQ(kvb::SumTaxeRemiseLines(8), 0.0);
}

} // namespace
