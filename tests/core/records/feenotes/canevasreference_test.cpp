/*
 * Checks how CheckCanevasCptLine picks the fee template used last and tells whether its .can file
 * holds a marked line for an account prefix. The fixture writes the template files and the fee
 * lines that refer to them by name. The result says whether the marked line was found; the
 * template's name comes back through the last argument.
 */
#include "core/records/feenotes/canevasreference.h"

#include "core/records/prefs/prefs.h"
#include "core/settings/knownfolders.h"
#include "platform/os/paths/paths.h"
#include "tests/core/maindbfixture.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

class CanevasReferenceTest : public kvbtest::MainDbTest {
protected:
    void SetUp() override
    {
        MainDbTest::SetUp();
        db.Execute("CREATE TABLE TAXE (NUM COUNTER, CANEVAS TEXT(35))");
        db.Execute("CREATE TABLE LIGNES_TAXE (NUM COUNTER, NUMJTX LONG, DATEKVB DATETIME, CPT TEXT(8), STAT TEXT(25))");
        kvb::WritePref(kvb::Pref::DateComptable, "30/06/2026");
        // QFile does not create folders, so this one must exist before canevas() writes into it.
        QDir().mkpath(folder());
    }

    QString folder() { return platform::MapPath(kvb::GetDataFolder() + "Canevas"); }

    void canevas(const QString& name, const QString& text)
    {
        // Closed when the function returns, so the text is on disk before a check reads it.
        QFile file(folder() + "/" + name + ".can");
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text.toLatin1());
    }

    void line(const QString& canevas, const QDate& day, const QString& cpt, const QString& stat)
    {
        // The new TAXE row has the highest NUM, which the next statement uses to tie the line to
        // it.
        db.Execute("INSERT INTO TAXE (CANEVAS) VALUES (?)", {canevas});
        db.Execute("INSERT INTO LIGNES_TAXE (NUMJTX, DATEKVB, CPT, STAT) SELECT MAX(NUM), ?, ?, ? FROM TAXE",
                   {day, cpt, stat});
    }
};

TEST_F(CanevasReferenceTest, TheTemplateOfTheLatestLineAndItsMarkedLine)
{
    canevas("VENTE", "' modèle\r\n44220000Y.LIB;1;;;;\r\n");
    canevas("PRET", "44220000.LIB;1;;;;\r\n");
    canevas("DON", "44211000Y.LIB;;;;;\r\n");
    line("PRET", QDate(2026, 1, 10), "70610000", "TI/92");
    line("VENTE", QDate(2026, 2, 10), "70610000", "TI/92");
    line("DON", QDate(2026, 6, 20), "44211000", "");

    // No line of the last 30 days: the latest of the year.
    QString name = "AVANT";
    // The DON line of 20 June is recent but lies on account 44211000, so it does not count for
    // 4422.
    EXPECT_TRUE(kvb::CheckCanevasCptLine("4422", "Y", name));
    EXPECT_EQ(name, "VENTE");

    // A line of the last 30 days wins.
    line("PRET", QDate(2026, 6, 5), "70610000", "TI/92");
    // False, yet the name changes: PRET is the latest template, but its 44220000 line has no Y.
    EXPECT_FALSE(kvb::CheckCanevasCptLine("4422", "Y", name));
    EXPECT_EQ(name, "PRET");

    // An account prefix beginning 4421 looks at the lines of that account.
    EXPECT_TRUE(kvb::CheckCanevasCptLine("44211", "Y", name));
    EXPECT_EQ(name, "DON");
}

TEST_F(CanevasReferenceTest, NoLineOrADeletedTemplateLeavesTheNameAlone)
{
    QString name = "AVANT";
    EXPECT_FALSE(kvb::CheckCanevasCptLine("4422", "Y", name));
    EXPECT_EQ(name, "AVANT");
    // No PERDU.can was written, so the line names a template that cannot be read.
    line("PERDU", QDate(2026, 6, 20), "70610000", "TI/92");
    EXPECT_FALSE(kvb::CheckCanevasCptLine("4422", "Y", name));
    EXPECT_EQ(name, "AVANT");
}

} // namespace
