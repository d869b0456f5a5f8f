/*
 * Draws the letterhead and the recipient's address block into a real print job, then compares the
 * records that the job plays back. The fixture stores the office's parameters, creates the CPT
 * table and starts the print engine; each test then changes a parameter or adds an account and
 * draws one page. Positions are compared literally, so a shift of one unit in the layout fails the
 * tests.
 */
#include "print/layout/addressblock.h"
#include "print/layout/letterhead.h"
#include "print/job/printjob.h"
#include "print/job/format/printjobwrap.h"
#include "tests/core/maindbfixture.h"
#include "tests/print/printjobfixture.h"

// A namespace of its own: the test program is built in batches of files.
namespace letterheadtest {

using kvb::Pref;

// An accounting-year database with the office's parameters and a few address records, and a job
// with one page open for the routine under test.
class LetterheadTest : public kvbtest::MainDbTest {
protected:
    void SetUp() override
    {
        MainDbTest::SetUp();
        kvbtest::StartPrintEngine(path(QStringLiteral("work")));
        const std::pair<Pref, const char*> office[] = {
            {Pref::IntituleEtude, "SCP MARTIN ET ASSOCIES"},
            {Pref::Notaire, "Notaires"},
            {Pref::Adresse1, "12 rue de la Paix"},
            {Pref::Adresse2, "BP 45"},
            {Pref::CodePostal, "75002"},
            {Pref::Localite, "PARIS"},
            {Pref::Telephone, "01 02 03 04 05"},
            {Pref::Fax, "01 02 03 04 06"},
            {Pref::NumeroSiret, "123 456 789 00012"},
        };
        for (const auto& [num, value] : office)
            PutPref(db, num, QString::fromUtf8(value));
        db.Execute("CREATE TABLE CPT (NUM COUNTER, TYPE SHORT, JFC_NOM TEXT(120), JFC_ADRESSE TEXT(40), "
                   "JFC_COMPADR1 TEXT(40), JFC_COMPADR2 TEXT(40), JFC_CODPOST TEXT(10), JFC_VILLE TEXT(40), "
                   "JFC_PAYS TEXT(40))");
        db.Execute("CREATE INDEX NUM ON CPT(NUM) WITH PRIMARY");
        AllowZeroLength(db);
    }

    void TearDown() override
    {
        kvbtest::StopPrintEngine();
        // The engine works in a folder of this test, so it is stopped before the base class tears
        // down.
        MainDbTest::TearDown();
    }

    // The calls the page drawn by draw plays back.
    QStringList drawnPage(const std::function<void()>& draw)
    {
        // The order matters: a job must be open before its page, and both must be closed before
        // the file named by JobPath is played back. The routine under test therefore opens no page
        // itself.
        kvb::OpenPrintJob(QStringLiteral("Courrier"));
        kvb::NewPrintPage();
        draw();
        kvb::EndPrintPage();
        kvb::ClosePrintJob();
        kvbtest::RecordingSink sink;
        kvb::PlayPrintJob(kvb::PrintJobEngine().JobPath, sink);
        // The first and last calls are dropped, which leaves just the records written by draw.
        return sink.calls.mid(1, sink.calls.size() - 2);
    }

    platform::db::Recordset account(const QList<platform::Variant>& values)
    {
        db.Execute("INSERT INTO CPT (TYPE, JFC_NOM, JFC_ADRESSE, JFC_COMPADR1, JFC_COMPADR2, JFC_CODPOST, "
                   "JFC_VILLE, JFC_PAYS) VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
                   values);
        // Newest row first: a test that adds several accounts in a loop gets the one it has just
        // inserted as the current record, while the older ones stay in the table.
        return db.OpenRecordset("SELECT * FROM CPT ORDER BY NUM DESC", 4);
    }
};

// The part of the letterhead common to the tests, up to the fax line. Lines are 16 units high:
// five bold ones run from 10 to 90, then a gap of 5 puts the telephone at 95. The next free line
// starts at 127, and what is drawn there depends on the e-mail parameter.
const QStringList letterheadTop{
    "color 0",
    "font Arial 10 b1 i0 u0",
    "text 10,10,460,26 [SCP MARTIN ET ASSOCIES] 0",
    "text 10,26,460,42 [Notaires] 0",
    "text 10,42,460,58 [12 rue de la Paix] 0",
    "text 10,58,460,74 [BP 45] 0",
    "text 10,74,460,90 [75002 PARIS] 0",
    "font Arial 9 b0 i0 u0",
    "text 10,95,460,111 [Téléphone : 01 02 03 04 05] 0",
    "text 10,111,460,127 [Télécopie  : 01 02 03 04 06] 0",
};

TEST_F(LetterheadTest, EmailLineOnlyForAnAddressOfMoreThanTwoCharacters)
{
    // Two characters are the longest value still treated as no address, so SIRET takes the line at
    // 127.
    PutPref(db, Pref::Email, QStringLiteral("--"));
    EXPECT_EQ(drawnPage(kvb::PrintJobLetterhead),
              letterheadTop + QStringList{"text 10,127,460,143 [SIRET : 123 456 789 00012] 0"});

    db.Execute("UPDATE PREF SET PREF='office@notaires.fr' WHERE NUM=247");
    kvb::InstallMainDb(db);
    // With a real address the e-mail line takes 127 and SIRET moves down 16 units to 143.
    const QStringList withEmail = letterheadTop + QStringList({"text 10,127,460,143 [E-mail : office@notaires.fr] 0",
                                                               "text 10,143,460,159 [SIRET : 123 456 789 00012] 0"});
    EXPECT_EQ(drawnPage(kvb::PrintJobLetterhead), withEmail);
}

TEST_F(LetterheadTest, EmptyParametersStillTakeTheirLine)
{
    db.Execute("DELETE FROM PREF WHERE NUM IN (9, 10, 11, 14)");
    kvb::InstallMainDb(db);
    const QStringList page = drawnPage(kvb::PrintJobLetterhead);
    // Ten records of the common top plus the SIRET line: blanking parameters removes no record.
    ASSERT_EQ(page.size(), 11);
    EXPECT_EQ(page[3], QStringLiteral("text 10,26,460,42 [] 0"));
    EXPECT_EQ(page[8], QStringLiteral("text 10,95,460,111 [Téléphone : ] 0"));
}

TEST_F(LetterheadTest, AddressBlockFollowsTheLetterhead)
{
    const platform::db::Recordset rs =
        account({0, "M. DUPONT Jean", "3 allée des Tilleuls", "Bâtiment B", "", "69003", "LYON", "FRANCE"});
    const QStringList page = drawnPage([&] { kvb::PrintJobAddressBlock(rs); });
    // The letterhead uses Arial 10 bold and Arial 9 regular, so the first Arial 9 bold marks the
    // start of the address block.
    const QStringList block = page.mid(page.indexOf(QStringLiteral("font Arial 9 b1 i0 u0")));
    // The name starts at 145 and each line below it takes 16 units. The empty second complement
    // keeps its place from 193 to 209, so the town stays at 209 whether or not the complement is
    // filled.
    const QStringList expected{
        "font Arial 9 b1 i0 u0",
        "text 375,145,675,161 [M. DUPONT Jean\r\n] 0",
        "font Arial 9 b0 i0 u0",
        "text 375,161,675,177 [3 allée des Tilleuls] 0",
        "text 375,177,675,193 [Bâtiment B] 0",
        "text 375,193,675,209 [] 0",
        "text 375,209,675,225 [69003 LYON] 0",
        "text 375,225,675,241 [FRANCE] 0",
    };
    EXPECT_EQ(block, expected);
    EXPECT_EQ(page.first(), QStringLiteral("color 0"));
}

TEST_F(LetterheadTest, CountryLineOnlyForOrdinaryAccounts)
{
    struct Case {
        platform::Variant type;
        bool country;
    };
    // A null type counts as type 0 and prints the country; types 1 and 2 do not.
    const Case cases[] = {{0, true}, {platform::Variant::Null(), true}, {2, false}, {1, false}};
    for (const Case& c : cases) {
        const platform::db::Recordset rs = account({c.type, "JOURNAL", "", "", "", "", "", "BELGIQUE"});
        const QStringList page = drawnPage([&] { kvb::PrintJobAddressBlock(rs); });
        EXPECT_EQ(page.last() == QStringLiteral("text 375,225,675,241 [BELGIQUE] 0"), c.country)
            << int(c.type.number());
        // Counting the matches also catches a country drawn at another position or drawn twice,
        // which the check on the last record would miss.
        EXPECT_EQ(page.filter(QStringLiteral("BELGIQUE")).size(), c.country ? 1 : 0);
    }
}

TEST_F(LetterheadTest, NameOnThreeLinesPushesTheAddressDown32Units)
{
    const QString longName = QStringLiteral("Monsieur et Madame Jean-Baptiste DE LA FONTAINE-MARTIN et leurs enfants "
                                            "mineurs Pierre et Paul");
    // The measuring font has to be the one the block uses for the name, Arial 9 bold, or the text
    // could wrap at other places than in the page.
    kvb::SetPrintJobMeasureFont(QStringLiteral("Arial"), 9, true, false, false, false);
    QString wrapped;
    // Guards the premise of the test: with any other line count the positions below would not
    // apply.
    ASSERT_EQ(kvb::WrapPrintText(longName, wrapped, 285, false), 3) << "a name of three lines in Arial 9 bold";

    const platform::db::Recordset rs = account({0, longName, "1 place Bellecour", "", "", "69002", "LYON", ""});
    const QStringList page = drawnPage([&] { kvb::PrintJobAddressBlock(rs); });
    // Three lines of 16 units make the name box 48 high, from 145 to 193. The street then starts
    // at 193 instead of 161, which is the shift of 32 units.
    EXPECT_TRUE(page.contains(QStringLiteral("text 375,145,675,193 [%1] 0").arg(wrapped)));
    EXPECT_TRUE(page.contains(QStringLiteral("text 375,193,675,209 [1 place Bellecour] 0")));
}

} // namespace letterheadtest
