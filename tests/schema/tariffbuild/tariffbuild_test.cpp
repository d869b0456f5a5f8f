/*
 * Builds the 2016 tariff tables from two CSV files and checks the rows, the counts, the reject
 * file and the messages that come out. Sources2016 writes both files and returns their paths,
 * BuildTarifTables reads them with 1 as its first argument, and the tests then query
 * D2016_ARTICLES and D2016_TARIF. The expected values depend on the exact texts typed in
 * Sources2016, so a change to one row there can alter what more than one test expects.
 */
#include "schema/tariffbuild/tariffbuild.h"

#include "tests/schema/tariffbuild/tarifffixture.h"

#include "platform/db/tabledefs/index.h"
#include "platform/db/tabledefs/tabledef.h"

#include <QFile>

namespace {

class TariffBuildTest : public kvbtest::TariffCsvTest {
protected:
    // The articles file has one title line and the values file two; none of them may count as a
    // reject. A second call writes the same two files anew.
    kvb::TariffBuildSources Sources2016()
    {
        const QString articles = WriteCsv(
            "D2016_ARTICLES.csv",
            {Line({{1, "NUM"}, {2, "COMPTE"}, {4, "LIBELLE"}}, 25),
             Article(12, "706201", "Vente  d'immeuble", "PRO", "A. 444-91", "", "40", "oui"),
             Article(20, "70611", "Bail d'habitation", "FIX", "A. 444-60", "54,55"),
             Article(30, "70611", "Procuration 1", "FIX", "A. 444-63", "56"),
             Article(31, "70611", "Procuration 2", "FIX", "A. 444-63", "57"),
             Article(40, "7062", "Vente de locaux", "FIX", "A. 444-94", "58"),
             Article(50, "70612", "T1- Titre de chapitre", "FOR", "A. 444-10", ""),
             Article(51, "", "T1- Titre sans compte", "FOR", "A. 444-11", ""),
             Article(60, "70611", "Sans tarif", "FIX", "A. 444-70", "71"),
             Article(151, "70611", "Cent cinquante et un", "FIX", "A. 444-99", "9"),
             Article(61, "70612", "Bail sans article", "FOR", "L. 12", "")});
        // The three lines of A. 444-63 with 56 form one stepped tariff: 10 up to 6500, 20 up to
        // 17000 and 30 beyond. Their order here is the order of the steps in the stored value.
        const QString values = WriteCsv(
            "D2016_TARIF.csv",
            {"ARTICLE;TAB5", "titres",
             Value({{1, "A. 444-91"}, {3, "6500"}, {4, "3,945"}, {5, "17000"}, {6, "1,627"}, {7, "60000"}, {8, "1,085"}, {10, "0,814"}, {15, "O"}}),
             Value({{1, "A. 444-60"}, {2, "54,55"}, {11, "230,77"}}),
             Value({{1, "A. 444-63"}, {2, "56"}, {11, "10"}, {12, "Assiette inférieure à 6500"}}),
             Value({{1, "A. 444-63"}, {2, "56"}, {11, "20"}, {12, "Assiette supérieure à 6500 et inférieure à 17000"}}),
             Value({{1, "A. 444-63"}, {2, "56"}, {11, "30"}, {12, "Assiette supérieure à 17000"}}),
             Value({{1, "A. 444-63"}, {2, "57"}, {11, "15"}}),
             Value({{1, "A. 444-94"}, {2, "58"}, {11, "99"}}),
             Value({{1, "A. 444-99"}, {2, "135"}, {11, "5"}}),
             Value({{1, ""}, {2, "80"}, {11, "5"}})});
        return {articles, values};
    }

    QString ValueOf(const char* reference)
    {
        // Several rows can bear one reference, as A. 444-63 / T56 does with three, so the order on
        // NUM settles which comes first.
        return Text("SELECT VALVAR AS V FROM D2016_TARIF WHERE ARTICLE=? ORDER BY NUM", {QString::fromUtf8(reference)});
    }
};

TEST_F(TariffBuildTest, TheSourcesGiveBothTablesWithTheirFixedRows)
{
    const kvb::TariffBuildResult result = kvb::BuildTarifTables(1, Sources2016());
    ASSERT_TRUE(result.built) << result.error.toStdString();
    // One row per article number: the line of 54,55 keeps 54.
    EXPECT_EQ(platform::CStr(Read("SELECT NUMTAXENOT FROM D2016_ARTICLES GROUP BY NUMTAXENOT HAVING COUNT(*) > 1", "NUMTAXENOT")), "");
    EXPECT_EQ(Text("SELECT TAB5 AS V FROM D2016_ARTICLES WHERE NUMTAXENOT=20"), QStringLiteral("54"));
    // The single values line for 54,55 yields two rows, although the article itself keeps just 54.
    EXPECT_EQ(Count("D2016_TARIF", "ARTICLE='A. 444-60'"), 2);
    // A reference over two table-5 numbers is made unique on each, and its values follow.
    EXPECT_EQ(Text("SELECT ARTICLE AS V FROM D2016_ARTICLES WHERE NUMTAXENOT=31"), QStringLiteral("A. 444-63 / T57"));
    EXPECT_EQ(ValueOf("A. 444-63 / T57"), QStringLiteral("15"));
    // A step is written as amount, semicolon, upper limit, and the steps are joined by a bar. The
    // last has no upper limit, so nothing follows the semicolon of "30;".
    EXPECT_EQ(ValueOf("A. 444-63 / T56"), QStringLiteral("10;6500|20;17000|30;"));
    EXPECT_EQ(Count("D2016_TARIF", "ARTICLE='A. 444-63 / T56'"), 3); // the row and the copies of its two later lines
    // Scale, flags, sort key and search label of a proportional article.
    EXPECT_EQ(ValueOf("A. 444-91"), QStringLiteral("S;3.945;6500;1.627;17000;1.085;60000;0.814;"));
    EXPECT_EQ(Text("SELECT REMISABLE AS V FROM D2016_TARIF WHERE ARTICLE='A. 444-91'"), QStringLiteral("1"));
    // The label typed with two spaces is stored with one and a closing full stop, and LIBRECH
    // holds it in lower case. ORDRE pads 91 to 091 and ends with a space. The reduction of 40 must
    // set R10 as well as R40.
    EXPECT_EQ(Count("D2016_ARTICLES", "NUMTAXENOT=12 AND PROPFIXEFORM=1 AND ECRETABLE=1 AND MINIMUM=1 AND R10=1 AND R40=1 "
                                      "AND ORDRE='A. 444-091 ' AND LIB='Vente d''immeuble.' AND LIBRECH='vente d''immeuble.'"),
              1);
    // 151 is stored under 135; the source rows of A. 444-94 give way to the fixed row.
    EXPECT_EQ(Text("SELECT TAB5 AS V FROM D2016_ARTICLES WHERE NUMTAXENOT=151"), QStringLiteral("135"));
    EXPECT_EQ(Count("D2016_ARTICLES", "ARTICLE='A. 444-94'"), 1);
    // The account tells the two rows apart: the source line of A. 444-94 has 7062, the fixed row
    // has 706201.
    EXPECT_EQ(Count("D2016_ARTICLES", "NUMTAXENOT=10001 AND TAB5='58' AND NOCPT='706201'"), 1);
    EXPECT_EQ(Count("D2016_TARIF", "ARTICLE='A. 444-94'"), 1);
    EXPECT_EQ(Text("SELECT RENVOI AS V FROM D2016_TARIF WHERE ARTICLE='A. 444-94'"),
              QStringLiteral("Utilisez les article(s) A. 444-92 et/ou A. 444-93 auxquels cet article renvoie."));
    for (int number = 10001; number <= 10006; ++number)
        EXPECT_EQ(Count("D2016_ARTICLES", "NUMTAXENOT=?", {number}), 1) << number;
    EXPECT_EQ(Count("D2016_TARIF", "ARTICLE LIKE 'A. 444-XXX*' AND REMISABLE=1"), 3);
    // The counts in the result take in the fixed rows too, since they must equal the whole tables.
    EXPECT_EQ(result.articles, Count("D2016_ARTICLES"));
    EXPECT_EQ(result.values, Count("D2016_TARIF"));
}

TEST_F(TariffBuildTest, RejectsAreCopiedVerbatimAndCountedAndArticlesWithoutValueNamed)
{
    const kvb::TariffBuildSources sources = Sources2016();
    const kvb::TariffBuildResult result = kvb::BuildTarifTables(1, sources);
    ASSERT_TRUE(result.built);
    // The chapter title with an account is dropped without a word; the one without and the article
    // outside A. 444 are rejected; the value line without reference too.
    EXPECT_EQ(result.articleRejects, 2);
    EXPECT_EQ(result.valueRejects, 1);
    QFile rejects(kvb::TariffRejectPath(sources.articles));
    ASSERT_TRUE(rejects.open(QIODevice::ReadOnly));
    // Whole bytes are compared, so a trimmed field, a changed encoding, another line end or
    // another order would fail here.
    EXPECT_EQ(rejects.readAll(), Article(51, "", "T1- Titre sans compte", "FOR", "A. 444-11", "") + "\r\n"
                                     + Article(61, "70612", "Bail sans article", "FOR", "L. 12", "") + "\r\n");
    EXPECT_TRUE(kvb::TariffRejectPath(sources.articles).endsWith(QStringLiteral("D2016_ARTICLES-REJET KVB.csv")));
    EXPECT_TRUE(result.messages.contains(QStringLiteral("2 ligne(s) rejetée(s) dans ") + kvb::TariffRejectPath(sources.articles)));
    EXPECT_TRUE(result.messages.contains(QStringLiteral("Tarif de l'article A. 444-70 indéfini !")));
    // An article without a value is reported but still stored; it is not a reject, which is why
    // articleRejects stays at 2.
    EXPECT_EQ(Count("D2016_ARTICLES", "ARTICLE='A. 444-70'"), 1);
}

TEST_F(TariffBuildTest, AFigureThatIsNotOneRefusesTheWholeTariff)
{
    // This first build gives the tables known contents, so that a refusal that emptied or partly
    // replaced them would show below.
    ASSERT_TRUE(kvb::BuildTarifTables(1, Sources2016()).built);
    const int articles = Count("D2016_ARTICLES", "NUM>0");
    kvb::TariffBuildSources sources = Sources2016();
    sources.values = WriteCsv("D2016_TARIF.csv", {"ARTICLE;TAB5", "titres", Value({{1, "A. 444-60"}, {2, "54,55"}, {11, "230,77"}}),
                                                  Value({{1, "A. 444-91"}, {3, "6500"}, {4, "3,9E45"}})});
    const kvb::TariffBuildResult result = kvb::BuildTarifTables(1, sources);
    EXPECT_FALSE(result.built);
    // Lines are counted from the top of the file: the two title lines are 1 and 2, the sound A.
    // 444-60 line is 3, the bad figure is on 4.
    EXPECT_EQ(result.error, QStringLiteral("Le montant « 3,9E45 » de la ligne 4 du fichier %1 n'est pas un montant valide. "
                                           "Le tarif n'a pas été construit.")
                                .arg(sources.values));
    EXPECT_EQ(Count("D2016_ARTICLES", "NUM>0"), articles);
    EXPECT_EQ(ValueOf("A. 444-91"), QStringLiteral("S;3.945;6500;1.627;17000;1.085;60000;0.814;"));
}

TEST_F(TariffBuildTest, TheBuildReplacesTheTablesWholeWithTheirIndexes)
{
    // No source line has the number 999, so this row goes away only if the build replaces the
    // table instead of adding to it.
    db.Execute("INSERT INTO D2016_ARTICLES (NUMTAXENOT, ARTICLE) VALUES (999, 'A. 444-999')");
    ASSERT_TRUE(kvb::BuildTarifTables(1, Sources2016()).built);
    ASSERT_TRUE(kvb::BuildTarifTables(1, Sources2016()).built);
    EXPECT_EQ(Count("D2016_ARTICLES", "NUMTAXENOT=999"), 0);
    EXPECT_EQ(Count("D2016_ARTICLES", "NUMTAXENOT=12"), 1);
    platform::db::TableDef articles = db.TableDefs().Find(QStringLiteral("D2016_ARTICLES"));
    QStringList indexes;
    for (int i = 0; i < articles.Indexes().Count(); ++i)
        indexes.append(articles.Indexes().Item(i).Name());
    for (const char* index : {"NUMTAXENOT", "ARTICLE", "TAB5", "ORDRE"})
        EXPECT_TRUE(indexes.contains(QString::fromLatin1(index))) << index;
}

} // namespace
