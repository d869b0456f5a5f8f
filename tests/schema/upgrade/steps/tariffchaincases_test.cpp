// Cases of the steps 314 to 378, each step run alone on a database at 313.
#include "tests/schema/upgrade/steps/tariffchainfixture.h"

#include "core/records/prefs/prefs.h"
#include "core/records/recordset/records.h"
#include "core/settings/globalsettings.h"
#include "platform/os/files/textfile.h"
#include "platform/vb/variant/error.h"
#include "schema/upgrade/steps/feetemplatefiles.h"
#include "tests/schema/upgrade/steps/goldenfiles.h"

#include <tuple>

namespace {

using kvbtest::TariffChainTest;

// Each test runs single steps on a database at version 313, outside the chain, and checks the
// values, project files or templates that they leave. Some run a step several times on the same
// database, either to go through a table of cases or to show that a second run changes nothing. A
// second fixture adds the database of the closed year 2015, which some steps read or correct.
TEST_F(TariffChainTest, Step314MarksLandRegistryCodesAndTidiesBankDetails)
{
    const struct {
        const char* benef;
        // -1 is True in the database. Only the code with a P right after 3304 gets it; an A there,
        // a P in front or an empty code gives 0.
        int teleActes;
    } cases[] = {{"3304P01", -1}, {"3304A01", 0}, {"P3304", 0}, {"", 0}};
    int num = 0;
    for (const auto& c : cases)
        kvb::MainDb().Execute(QStringLiteral("INSERT INTO VRTVALID (NUM, BENEF, IBAN, BIC) VALUES (?, ?, ?, ?)"),
                              {++num, QString::fromLatin1(c.benef), QStringLiteral("FR76 3000 10000123"), QStringLiteral("BD FR PP")});
    RunStep(314);
    // The rows were numbered from 1 in the order of the cases, so counting again finds each case's
    // row.
    num = 0;
    for (const auto& c : cases)
        EXPECT_EQ(Value(QStringLiteral("SELECT ITELEACTES FROM VRTVALID WHERE NUM=%1").arg(++num)), QString::number(c.teleActes)) << c.benef;
    // Spaces are dropped and the number is regrouped by four: "10000123" becomes "1000 0123".
    EXPECT_EQ(Value(QStringLiteral("SELECT IBAN FROM VRTVALID WHERE NUM=1")), QStringLiteral("FR76 3000 1000 0123"));
    // The same for the bank code, which is cut after its fourth character: "BD FR PP" gives "BDFR
    // PP".
    EXPECT_EQ(Value(QStringLiteral("SELECT BIC FROM VRTVALID WHERE NUM=1")), QStringLiteral("BDFR PP"));
    EXPECT_EQ(kvb::ReadDbVersion(), 314);
}

TEST_F(TariffChainTest, Step315AsksTheInvoiceMessageUnlessTheTransferOneIsOn)
{
    // The same database serves all three passes, so the step must overwrite parameter 412: it goes
    // from 0 back to 1. An empty parameter 331 counts as off.
    for (const auto& [transfer, invoice] : {std::pair{"1", "0"}, std::pair{"0", "1"}, std::pair{"", "1"}}) {
        kvb::WritePref(kvb::Pref(331), QString::fromLatin1(transfer));
        RunStep(315);
        EXPECT_EQ(kvb::ReadPref(kvb::Pref(412)), QString::fromLatin1(invoice)) << transfer;
    }
}

// Adds a closed year to the open database: its closing date in the parameters and its file in
// data/ANT, whose name carries the same date. The tests fill the file through the handle kept
// here.
class TariffChainCopiesTest : public TariffChainTest {
protected:
    void SetUp() override
    {
        TariffChainTest::SetUp();
        // Must agree with the date in the file name below for a step to find the closed year's
        // database.
        kvb::WritePref(kvb::Pref::DateClotureExercicePrecedent, QStringLiteral("31/12/2015"));
        QDir().mkpath(path(QStringLiteral("data/ANT")));
        closed = platform::db::Database::Create(path(QStringLiteral("data/ANT/KVB31-12-2015.mdb")));
        for (const char* table : {"ECR", "CPT", "PREF"}) {
            // Built as at the first version of the block, like the open database.
            if (const kvb::SchemaTable* schema = kvb::FindSchemaTable(QString::fromLatin1(table)))
                kvb::EnsureSchemaTable(closed, *schema, kFirst);
        }
    }

    void TearDown() override
    {
        // Most tests close the handle before the step and reset it to an empty one, so only a
        // handle still open is closed here.
        if (!closed.isNothing())
            closed.Close();
        TariffChainTest::TearDown();
    }

    platform::db::Database closed;
};

TEST_F(TariffChainCopiesTest, Step320CopiesTheLevyLineFromItsYear)
{
    platform::db::Database db = kvb::MainDb();
    db.Execute("INSERT INTO ECR (NUM, NOECR, [DATE], PIECE, LIBELLE, MT) VALUES (7, 12, #2016-03-31#, 'P1', 'INTERETS', 15)");
    db.Execute("INSERT INTO CPT (NUM, NCPT, LIB, CLASSE) VALUES (3, '00000042', 'DUPONT', '4111')");
    closed.Execute("INSERT INTO ECR (NUM, NOECR, [DATE], PIECE, LIBELLE, MT) VALUES (9, 400, #2015-06-30#, 'P0', 'INTERETS 2015', 8)");
    closed.Execute("INSERT INTO CPT (NUM, NCPT, LIB, CLASSE) VALUES (4, '00000043', 'MARTIN', '4111')");
    // Closes the file so that the rows are in place and the step can open it itself; the reset
    // keeps the teardown from closing it twice.
    closed.Close();
    closed = {};
    db.Execute("INSERT INTO IFU_IMPOT (NUM, NUMECR_INTERET, NUMCPT41, [DATE]) VALUES (1, 7, 3, #2016-03-31#)");
    db.Execute("INSERT INTO IFU_IMPOT (NUM, NUMECR_INTERET, NUMCPT41, [DATE]) VALUES (2, 9, 4, #2015-06-30#)");
    db.Execute("INSERT INTO IFU_IMPOT (NUM, NUMECR_INTERET, NUMCPT41, [DATE]) VALUES (3, 99, 4, #2016-05-31#)");
    RunStep(320);
    EXPECT_EQ(Value("SELECT ECR_LIBELLE & '/' & ECR_NOECR & '/' & CPT_LIB FROM IFU_IMPOT WHERE NUM=1"),
              QStringLiteral("INTERETS/12/DUPONT"));
    EXPECT_EQ(Value("SELECT ECR_LIBELLE & '/' & ECR_NOECR & '/' & CPT_LIB FROM IFU_IMPOT WHERE NUM=2"),
              QStringLiteral("INTERETS 2015/400/MARTIN"));
    // A line of the open year that is gone: nothing to copy, the step goes on.
    EXPECT_EQ(Value("SELECT ECR_LIBELLE & CPT_LIB FROM IFU_IMPOT WHERE NUM=3"), QString());
    EXPECT_EQ(kvb::ReadDbVersion(), 320);
}

TEST_F(TariffChainCopiesTest, Step321RestoresOnlyTheMissingAccountWithNothingPosted)
{
    platform::db::Database db = kvb::MainDb();
    db.Execute("INSERT INTO CPT (NUM, NCPT, LIB, CLASSE) VALUES (3, '00000042', 'PROPRIETAIRE', '4111')");
    // The same account as in the open year, with another label, to show that an account still
    // there isn't overwritten.
    closed.Execute("INSERT INTO CPT (NUM, NCPT, LIB, CLASSE, DEBIT, CREDIT) VALUES (3, '00000042', 'ANCIEN', '4111', 5, 9)");
    closed.Execute("INSERT INTO CPT (NUM, NCPT, LIB, CLASSE, DEBIT, CREDIT) VALUES (4, '00000043', 'LOCATAIRE', '4112', 100, 20)");
    closed.Close();
    closed = {};
    // The lease refers to both accounts, and the open year lacks number 4.
    db.Execute("INSERT INTO BAIL (NUM, NUMPROP, NUMLOC) VALUES (1, 3, 4)");
    RunStep(321);
    EXPECT_EQ(Value("SELECT LIB FROM CPT WHERE NUM=3"), QStringLiteral("PROPRIETAIRE"));
    // The account comes back with its label and class, but its 100 and 20 belong to the closed
    // year, so both totals start at 0.
    EXPECT_EQ(Value("SELECT LIB & '/' & CLASSE & '/' & DEBIT & '/' & CREDIT FROM CPT WHERE NUM=4"),
              QStringLiteral("LOCATAIRE/4112/0/0"));
}

TEST_F(TariffChainCopiesTest, Steps321And322ChangeNothingOutsideA2016YearReopenedInJanuary)
{
    // The account is missing from the open year, used by a lease and a lot, and present in the
    // copy. The step would have all it needs to restore it, so only the date in parameter 58 holds
    // it back.
    closed.Execute("INSERT INTO CPT (NUM, NCPT, LIB, CLASSE) VALUES (4, '00000043', 'LOCATAIRE', '4112')");
    kvb::MainDb().Execute("INSERT INTO BAIL (NUM, NUMPROP, NUMLOC) VALUES (1, 4, 4)");
    kvb::MainDb().Execute("INSERT INTO LOT (NUM, NUMPROP) VALUES (1, 4)");
    kvb::WritePref(kvb::Pref(58), QStringLiteral("01/02/2016"));
    RunStep(321);
    RunStep(322);
    EXPECT_EQ(Value("SELECT COUNT(*) FROM CPT"), QStringLiteral("0"));
    // Steps with nothing to do still record their version.
    EXPECT_EQ(kvb::ReadDbVersion(), 322);
}

TEST_F(TariffChainCopiesTest, Step341TrimsTheCopiesOfThisDatabaseBeyondTheirLastClosedEntry)
{
    // The copy's own parameter 4 gives its last closed entry, 1200; the limit is not taken from
    // the open database.
    closed.Execute("INSERT INTO PREF (NUM, PREF) VALUES (4, '1200')");
    for (const int noecr : {1200, 1201, 799999, 800000})
        closed.Execute(QStringLiteral("INSERT INTO ECR (NOECR) VALUES (%1)").arg(noecr));
    // Closed before it is copied, so that the other office's file gets all four entries too.
    closed.Close();
    closed = {};
    // Another office's copy in the same folder is not opened.
    QFile::copy(path(QStringLiteral("data/ANT/KVB31-12-2015.mdb")), path(QStringLiteral("data/ANT/KVBAUTRE31-12-2015.mdb")));
    RunStep(341);
    platform::db::Database copy = platform::db::Database::Open(path(QStringLiteral("data/ANT/KVB31-12-2015.mdb")));
    platform::db::Recordset rs = copy.OpenRecordset("SELECT NOECR FROM ECR ORDER BY NOECR", platform::db::dbOpenSnapshot);
    QStringList left;
    for (; !rs.Eof(); rs.MoveNext())
        left.append(platform::CStr(rs.Value(0)));
    rs.Close();
    copy.Close();
    // Both bounds are kept: 1201 and 799999 go, 1200 and 800000 stay.
    EXPECT_EQ(left, QStringList({"1200", "800000"}));
    platform::db::Database other = platform::db::Database::Open(path(QStringLiteral("data/ANT/KVBAUTRE31-12-2015.mdb")));
    // This file holds the same parameter and the same entries, so the count of 4 shows that it was
    // passed over for its name.
    EXPECT_EQ(platform::CStr(other.OpenRecordset("SELECT COUNT(*) FROM ECR", platform::db::dbOpenSnapshot).Value(0)),
              QStringLiteral("4"));
    other.Close();
}

TEST_F(TariffChainTest, Step336GivesTheDecreeLineOnlyToProjectsWithout)
{
    kvb::WriteFileText(QStringLiteral("REF=1\r\n"), path(QStringLiteral("data/Projets/A.pro")));
    kvb::WriteFileText(QStringLiteral("DECRET=1\r\nREF=2\r\n"), path(QStringLiteral("data/Projets/B.pro")));
    RunStep(336);
    // The line goes in front of the existing text. A project that already has one keeps its value,
    // here 1, and its file is left as it was.
    EXPECT_EQ(kvb::ReadFileText(path(QStringLiteral("data/Projets/A.pro"))), QStringLiteral("DECRET=2\r\nREF=1\r\n"));
    EXPECT_EQ(kvb::ReadFileText(path(QStringLiteral("data/Projets/B.pro"))), QStringLiteral("DECRET=1\r\nREF=2\r\n"));
}

TEST_F(TariffChainTest, Step340RewritesTheStandardTemplatesAndStopsWhenOneIsMissing)
{
    WriteTemplate(QStringLiteral("NOT2.CAN"),
                  QStringLiteral("TITRE,NOTE\r\n70620500.03;LIB;X;Y;Z\r\n70641012.01;A;B;C;D;;\r\n80000000.01;A;B;C"));
    RunStep(340);
    // In the lines of accounts 706205 and 706410 the account becomes 70640500 with its suffix
    // kept, and the third and fourth fields are emptied. Of the two separators that end the second
    // line one is dropped. The title and the 80000000 line pass unchanged.
    EXPECT_EQ(kvb::ReadFileText(path(QStringLiteral("data/Canevas/TARIF2016/NOT2.CAN"))),
              QStringLiteral("TITRE,NOTE\r\n70640500.03;LIB;;;Z\r\n70640500.01;A;;;D;\r\n80000000.01;A;B;C"));
    QFile::remove(path(QStringLiteral("data/Canevas/REMCOL.CAN")));
    // Put back to the version before the step, so that the last check can tell a failed run from
    // the success just above.
    kvb::RecordDbVersion(339);
    // The missing template must stop the step by an error before it records 340, which leaves it
    // to be run again.
    EXPECT_THROW(RunStep(340), platform::Error);
    EXPECT_EQ(kvb::ReadDbVersion(), 339);
}

TEST_F(TariffChainTest, ConvertCanevas2016KeepsOnlyTheAccountOfFeeLinesAndRunsOnce)
{
    WriteTemplate(QStringLiteral("VENTE.CAN"), QStringLiteral("TITRE,VENTE\r\n70620599.12;EMOL;A;B;\r\n70620612.01;X\r\n"));
    RunStep(333);
    const QString converted = path(QStringLiteral("data/Canevas/TARIF2016/VENTE.CAN"));
    // 70620599.12 becomes 70640500.12 and 70620612.01 becomes 70640600.01: the last two digits
    // before the point turn to 00, and the suffix stays. The other fields are emptied while
    // separators remain, and the file's final line break is not written back.
    EXPECT_EQ(kvb::ReadFileText(converted), QStringLiteral("TITRE,VENTE\r\n70640500.12;;;\r\n70640600.01;"));
    // Added once the 2016 set exists: the second run must see that set and convert nothing more,
    // not even a template it has not met.
    WriteTemplate(QStringLiteral("NOUVEAU.CAN"), QStringLiteral("70620500.01;X"));
    RunStep(333);
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("data/Canevas/TARIF2016/NOUVEAU.CAN"))));
}

TEST_F(TariffChainTest, ConvertProjets2020MarksEachProjectOnce)
{
    kvb::WriteFileText(QStringLiteral("DECRET=0\r\nREF=1\r\n"), path(QStringLiteral("data/Projets/A.pro")));
    kvb::WriteFileText(QStringLiteral("REF=2\r\n"), path(QStringLiteral("data/Projets/B.pro")));
    RunStep(374);
    // A second run must not add a second VERSION line or raise DECRET again.
    RunStep(374);
    // DECRET=0 becomes 1 under the new VERSION line; a project without DECRET gets the version
    // only.
    EXPECT_EQ(kvb::ReadFileText(path(QStringLiteral("data/Projets/A.pro"))), QStringLiteral("VERSION=05/2020\r\nDECRET=1\r\nREF=1\r\n"));
    EXPECT_EQ(kvb::ReadFileText(path(QStringLiteral("data/Projets/B.pro"))), QStringLiteral("VERSION=05/2020\r\nREF=2\r\n"));
}

TEST_F(TariffChainTest, Step367AdjustsBalancesForTheRemoteRentSoftware)
{
    const QString marker = path(QStringLiteral("data/WEX Gérance.TXT"));
    // The adjustment is turned on when the file names either software and parameter 425 is 0. A
    // carry-over of 1 turns it off, and so does the lack of a file, which the null pointer stands
    // for.
    const struct {
        const char* software;
        const char* carryOver;
        const char* adjust;
    } cases[] = {{"DAZEZUDO", "0", "1"}, {"DAZEZUDO", "1", "0"}, {"VELDORANT V2", "0", "1"}, {nullptr, "0", "0"}};
    for (const auto& c : cases) {
        // Removed on each pass, or the last case would still find the file of the one before.
        QFile::remove(marker);
        if (c.software)
            kvb::WriteFileText(QStringLiteral("[PARAM]\r\nNOM_LOGICIEL_DEPORTE=") + QString::fromLatin1(c.software) + u"\r\n"_qs, marker);
        kvb::WritePref(kvb::Pref(425), QString::fromLatin1(c.carryOver));
        RunStep(367);
        EXPECT_EQ(kvb::ReadPref(kvb::Pref(436)), QString::fromLatin1(c.adjust)) << (c.software ? c.software : "none") << c.carryOver;
    }
}

// The withholding account takes its number; an account that already bore it moves to the next
// free number with its lines.
TEST_F(TariffChainTest, Step364GivesTheWithholdingAccountItsNumberAndMovesTheOneThere)
{
    // Both 44310000 and the number after it are taken, so the account displaced from the first
    // must skip to 44310002.
    kvb::MainDb().Execute("INSERT INTO CPT (NUM, NCPT, CLASSE, LIB, TYPE) VALUES (900, '44310000', '', 'ANCIEN', 0)");
    kvb::MainDb().Execute("INSERT INTO CPT (NUM, NCPT, CLASSE, LIB, TYPE) VALUES (901, '44310001', '', 'AUTRE', 0)");
    kvb::MainDb().Execute("INSERT INTO ECR (NOECR, NUMCPT, MT, LIBELLE) VALUES (1, 900, 100, 'X')");
    RunStep(364);
    EXPECT_EQ(Value("SELECT LIB FROM CPT WHERE NCPT='44310000' AND CLASSE=''"),
              QStringLiteral("ETAT - PRÉLÈVEMENT À LA SOURCE"));
    EXPECT_EQ(Value("SELECT COUNT(*) FROM CPT WHERE NCPT='44310000'"), QStringLiteral("1"));
    // Found by NUM, which doesn't change: only the account number moves.
    EXPECT_EQ(Value("SELECT NCPT FROM CPT WHERE NUM=900"), QStringLiteral("44310002"));
    // The entry refers to the account by NUM 900, so it goes with the displaced account and not
    // with the new holder of 44310000.
    EXPECT_EQ(Value("SELECT NUMCPT FROM ECR WHERE NOECR=1"), QStringLiteral("900"));
    EXPECT_EQ(kvb::ReadDbVersion(), 364);
}

TEST_F(TariffChainTest, Step368RenumbersTheStampDutyPaymentMode)
{
    // Mode 2 becomes 1 and 0 becomes 3, while 7, which the step doesn't convert, stays as it is.
    for (const auto& [before, after] : {std::pair{"2", "1"}, std::pair{"0", "3"}, std::pair{"7", "7"}}) {
        // Leaves a single LMODE row on each pass, so that the value read back is this pass's.
        kvb::MainDb().Execute("DELETE * FROM DECLTIM");
        kvb::MainDb().Execute(QStringLiteral("INSERT INTO DECLTIM (LCODE, TEXTE) VALUES ('LMODE', ?)"), {QString::fromLatin1(before)});
        // A value that no mode has, so the check below can tell whether the step wrote the
        // parameter at all.
        kvb::WritePref(kvb::Pref(214), QStringLiteral("?"));
        RunStep(368);
        EXPECT_EQ(Value("SELECT TEXTE FROM DECLTIM WHERE LCODE='LMODE'"), QString::fromLatin1(after)) << before;
        // The parameter receives the new mode only when there was a conversion; for 7 the question
        // mark must still be there.
        EXPECT_EQ(kvb::ReadPref(kvb::Pref(214)), QString::fromLatin1(*before == '7' ? "?" : after)) << before;
    }
}

TEST_F(TariffChainTest, Step373CopiesThe2016Tables)
{
    // Run in ascending order to lay the 2016 tables before the row is added and step 373 copies
    // them.
    RunStep(332);
    RunStep(344);
    RunStep(346);
    kvb::MainDb().Execute("INSERT INTO D2016_ETUDE (NUMTAXENOT, NOCPT) VALUES (57, '70620500')");
    RunStep(373);
    EXPECT_EQ(Value("SELECT NOCPT FROM D2020_ETUDE WHERE NUMTAXENOT=57"), QStringLiteral("70620500"));
    // A table without rows is copied too: the query would fail if D2020_REMOBLI did not exist.
    EXPECT_EQ(Value("SELECT COUNT(*) FROM D2020_REMOBLI"), QStringLiteral("0"));
    EXPECT_EQ(kvb::ReadDbVersion(), 373);
}

// The 2016 templates of the test data folder, brought to the 2020 tariff, equal the golden files;
// a second conversion finds the 2020 set there and changes nothing.
TEST_F(TariffChainTest, Step373WritesThe2020TemplatesAsTheGoldenFilesSay)
{
    platform::db::Database db = kvb::MainDb();
    // Any table already there is dropped, so the two made below have exactly these columns and
    // rows.
    for (const char* table : {"D2016_ARTICLES", "D2016_TARIF"}) {
        if (kvb::TableExists(QString::fromLatin1(table)))
            db.Execute(QStringLiteral("DROP TABLE ") + QString::fromLatin1(table));
    }
    db.Execute("CREATE TABLE D2016_ARTICLES (NUM COUNTER, NUMTAXENOT LONG, ARTICLE TEXT(25), SAISISSABLE SHORT)");
    db.Execute("CREATE TABLE D2016_TARIF (NUM COUNTER, ARTICLE TEXT(25), VALVAR TEXT(255), MODTAUX TEXT(255), MODFIXE TEXT(255))");
    // Each item gives one row in both tables, and the article's text is what ties them together.
    // The amounts are texts with a decimal comma, as in "230,77".
    for (const auto& [number, article, value, enterable] :
         {std::tuple{57, "A. 444-91", "S;3,945;6500;1,627;17000;1,085;60000;0,814", 0}, std::tuple{60, "A. 444-60", "230,77", 0},
          std::tuple{62, "A. 444-62", "90", 1}}) {
        db.Execute("INSERT INTO D2016_ARTICLES (NUMTAXENOT, ARTICLE, SAISISSABLE) VALUES (?, ?, ?)",
                   {number, QString::fromLatin1(article), enterable});
        db.Execute("INSERT INTO D2016_TARIF (ARTICLE, VALVAR) VALUES (?, ?)", {QString::fromLatin1(article), QString::fromLatin1(value)});
    }
    const QString source = QStringLiteral(KVB_STEPS_TEST_DATA "/step373");
    QDir().mkpath(path(u"data/Canevas/TARIF2016"_qs));
    // Copied into the test's own tree, so the conversion never writes into the test data folder.
    for (const QFileInfo& file : QDir(source + u"/in/Canevas/TARIF2016"_qs).entryInfoList(QDir::Files))
        ASSERT_TRUE(QFile::copy(file.filePath(), path(u"data/Canevas/TARIF2016/"_qs + file.fileName())));
    RunStep(373);
    EXPECT_EQ(kvb::ReadDbVersion(), 373);
    EXPECT_EQ(kvbtest::ExpectGoldenFiles(source, path(u"data"_qs)), 3);
    const QString vente = path(u"data/Canevas/TARIF2020/VENTE.can"_qs);
    // The 2016 template is changed after the conversion, so converting it again would give another
    // text. That makes the unchanged 2020 file a proof that nothing was redone.
    kvb::WriteFileText(u"70620100.02;X;1;60;0"_qs, path(u"data/Canevas/TARIF2016/VENTE.can"_qs));
    const QString before = platform::ReadTextFile(vente);
    // False tells the caller that the 2020 set was already there and no conversion was made.
    EXPECT_FALSE(kvb::ConvertCanevas2020());
    EXPECT_EQ(platform::ReadTextFile(vente), before);
}

} // namespace
