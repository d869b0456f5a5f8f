/*
 * Feeds the 2020 tariff build with sound, unreadable, differently encoded and damaged CSV files,
 * through BuildTarifTables and at the end through the command. SetUp puts one old article and one
 * old value in the 2020 tables, so that ExpectFormerTables can recognise a refused build, while
 * ExpectWholeTables looks for the fixed rows of a finished one. GoodArticles and GoodValues are
 * the sound lines from which the tests start.
 */
#include "schema/tariffbuild/tariffbuild.h"
#include "schema/tariffbuild/tariffbuildcommand.h"
#include "schema/tariffbuild/tariffcsv.h"

#include "tests/schema/tariffbuild/tarifffixture.h"

#include <random>

namespace {

class TariffCsvReaderTest : public kvbtest::TariffCsvTest {
protected:
    void SetUp() override
    {
        TariffCsvTest::SetUp();
        db.Execute("INSERT INTO D2020_ARTICLES (NUMTAXENOT, ARTICLE) VALUES (7, 'A. 444-7')");
        db.Execute("INSERT INTO D2020_TARIF (ARTICLE, VALVAR) VALUES ('A. 444-7', '12')");
    }

    // The former tables are there, whole.
    void ExpectFormerTables()
    {
        // The count has no condition, so a single extra article row left by a refused build fails
        // too.
        EXPECT_EQ(Count("D2020_ARTICLES"), 1);
        EXPECT_EQ(Count("D2020_TARIF", "ARTICLE='A. 444-7'"), 1);
    }

    // The tables as a build leaves them: one row per article number, each fixed article there.
    void ExpectWholeTables()
    {
        EXPECT_EQ(platform::CStr(Read("SELECT NUMTAXENOT FROM D2020_ARTICLES GROUP BY NUMTAXENOT HAVING COUNT(*) > 1", "NUMTAXENOT")), "");
        EXPECT_EQ(Count("D2020_ARTICLES", "NUMTAXENOT>=10001 AND NUMTAXENOT<=10006"), 6);
        EXPECT_EQ(Count("D2020_TARIF", "ARTICLE LIKE 'A. 444-XXX*'"), 3);
    }

    // There is no title line here, unlike in the 2016 articles, so the build must not drop a first
    // line merely because it is first.
    QList<QByteArray> GoodArticles()
    {
        return {Article(12, "706201", "Vente", "PRO", "A. 444-91", ""), Article(20, "70611", "Bail", "FIX", "A. 444-60", "54,55"),
                Article(30, "70612", "Dépôt", "FOR", " A. 444-63 ", "56")};
    }

    QList<QByteArray> GoodValues()
    {
        // h1 and h2 fill the two title lines, which are passed over and not counted as rejects.
        return {"h1", "h2", Value({{1, "A. 444-91"}, {3, "6500"}, {4, "3,87"}, {10, "0,799"}}),
                Value({{1, "A. 444-60"}, {2, "54"}, {11, "230,77"}}), Value({{1, "A. 444-63"}, {2, "56"}, {11, "10"}})};
    }
};

TEST_F(TariffCsvReaderTest, TheReferenceOfThe2020FilesIsTrimmed)
{
    ASSERT_TRUE(kvb::BuildTarifTables(2, {WriteCsv("TAXENOT.csv", GoodArticles()), WriteCsv("TRANCHES.csv", GoodValues())}).built);
    EXPECT_EQ(Text("SELECT ARTICLE AS V FROM D2020_ARTICLES WHERE NUMTAXENOT=30"), QStringLiteral("A. 444-63"));
    // Column 5 is empty, so the second bracket is the open one and takes its rate from column 6,
    // which is empty too and gives 0. The 0,799 of column 10 is not used: it serves an open third
    // bracket.
    EXPECT_EQ(Text("SELECT VALVAR AS V FROM D2020_TARIF WHERE ARTICLE='A. 444-91'"), QStringLiteral("S;3.87;6500;0;"));
    ExpectWholeTables();
}

TEST_F(TariffCsvReaderTest, AnUnreadableSourceLeavesTheTablesAsTheyWere)
{
    const QString values = WriteCsv("TRANCHES.csv", GoodValues());
    kvb::TariffBuildResult result = kvb::BuildTarifTables(2, {path(QStringLiteral("absent.csv")), values});
    EXPECT_FALSE(result.built);
    EXPECT_TRUE(result.error.startsWith(QStringLiteral("Impossible de lire le fichier "))) << result.error.toStdString();
    ExpectFormerTables();
    // The length is given because a plain C string would end at the zero byte in the middle. The
    // literal has 15 characters, and 16 takes in its closing zero as well.
    const QString binary = WriteCsv("TAXENOT.csv", {QByteArray("12;706201;\0;PRO", 16)});
    result = kvb::BuildTarifTables(2, {binary, values});
    EXPECT_FALSE(result.built);
    EXPECT_TRUE(result.error.endsWith(QStringLiteral(" n'est pas un fichier texte."))) << result.error.toStdString();
    ExpectFormerTables();
}

// Latin-1 (the ANSI files) and UTF-8 texts both give the labels as typed.
TEST_F(TariffCsvReaderTest, BothEncodingsGiveTheLabelsAsTyped)
{
    const QString values = WriteCsv("TRANCHES.csv", GoodValues());
    // The label is 5 bytes long in Latin-1 and 7 in UTF-8, yet both must be stored as the same
    // five letters.
    for (const QByteArray& label : {QStringLiteral("Dépôt").toLatin1(), QStringLiteral("Dépôt").toUtf8()}) {
        const QString articles = WriteCsv("TAXENOT.csv", {Article(30, "70612", label.constData(), "FOR", "A. 444-63", "56")});
        ASSERT_TRUE(kvb::BuildTarifTables(2, {articles, values}).built);
        EXPECT_EQ(Text("SELECT LIB AS V FROM D2020_ARTICLES WHERE NUMTAXENOT=30"), QStringLiteral("Dépôt."));
        EXPECT_EQ(Text("SELECT LIBRECH AS V FROM D2020_ARTICLES WHERE NUMTAXENOT=30"), QStringLiteral("depot."));
    }
}

// Truncated lines, missing columns and random bytes: each build ends, whole, or is refused with
// the former tables kept; every line it cannot place is copied to the reject file.
TEST_F(TariffCsvReaderTest, DamagedSourcesNeverLeaveAHalfBuiltTable)
{
    // The fixed seed makes the 60 rounds the same in each run, so a failing round can be repeated.
    std::mt19937 random(52);
    const QList<QByteArray> articles = GoodArticles();
    const QList<QByteArray> values = GoodValues();
    for (int round = 0; round < 60; ++round) {
        QList<QByteArray> damagedArticles;
        QList<QByteArray> damagedValues;
        // The remainder runs from 0 to the full size, so a line may be emptied, cut anywhere or
        // left whole.
        for (const QByteArray& line : articles)
            damagedArticles.append(line.left(int(random() % (line.size() + 1))));
        for (const QByteArray& line : values)
            damagedValues.append(line.left(int(random() % (line.size() + 1))));
        QByteArray noise;
        for (int i = int(random() % 200); i > 0; --i)
            noise.append(char(random() % 256));
        (round % 2 == 0 ? damagedArticles : damagedValues).append(noise);
        const kvb::TariffBuildResult result = kvb::BuildTarifTables(2, {WriteCsv("TAXENOT.csv", damagedArticles), WriteCsv("TRANCHES.csv", damagedValues)});
        if (!result.built) {
            EXPECT_FALSE(result.error.isEmpty());
            continue;
        }
        ExpectWholeTables();
        QFile rejects(kvb::TariffRejectPath(path(QStringLiteral("TAXENOT.csv"))));
        // The reject file must be there after each successful build, whatever the number of
        // rejects. Rejected lines end with "\r\n", so counting these pairs counts the lines.
        ASSERT_TRUE(rejects.open(QIODevice::ReadOnly));
        EXPECT_EQ(rejects.readAll().count("\r\n"), result.articleRejects);
    }
}

TEST_F(TariffCsvReaderTest, TheCommandTellsFailureByItsStatus)
{
    QString output;
    QString errors;
    QTextStream out(&output);
    QTextStream err(&errors);
    const QString articles = WriteCsv("TAXENOT.csv", GoodArticles());
    const QString values = WriteCsv("TRANCHES.csv", GoodValues());
    const QString year = path(QStringLiteral("data/KVB.MDB"));
    // The command opens the year by its path, so the test first lets go of its own open database.
    kvb::ForgetMainDb();
    db.Close();
    // Status 1 answers a year without a tariff build, 2 a source or database that is absent, and 0
    // a finished build.
    EXPECT_EQ(kvb::RunTariffBuildCommand({QStringLiteral("2019"), articles, values, year}, out, err), 1);
    EXPECT_EQ(kvb::RunTariffBuildCommand({QStringLiteral("2020"), path(QStringLiteral("absent.csv")), values, year}, out, err), 2);
    EXPECT_EQ(kvb::RunTariffBuildCommand({QStringLiteral("2020"), articles, values, path(QStringLiteral("absent.mdb"))}, out, err), 2);
    EXPECT_EQ(kvb::RunTariffBuildCommand({QStringLiteral("2020"), articles, values, year}, out, err), 0);
    out.flush();
    err.flush();
    // Three source articles and the six fixed ones make 9. The streams are flushed first, because
    // QTextStream may still hold text back from the strings.
    EXPECT_TRUE(output.contains(QStringLiteral("9 article(s), 9 valeur(s) de tarif ; 0 ligne(s) d'articles et 0 ligne(s) de valeurs rejetée(s)."))) << output.toStdString();
    EXPECT_TRUE(errors.contains(QStringLiteral("Impossible de lire le fichier "))) << errors.toStdString();
    db = platform::db::Database::Open(year);
    kvb::InstallMainDb(db);
    ExpectWholeTables();
    kvb::ForgetMainDb();
    db.Close();
}

} // namespace
