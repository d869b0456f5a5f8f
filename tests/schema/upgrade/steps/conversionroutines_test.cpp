// The conversions the upgrade steps share, on small databases of the version their steps meet.
#include "tests/schema/upgrade/steps/stepdbfixture.h"

#include "platform/db/tabledefs/tabledef.h"
#include "platform/os/files/textfile.h"
#include "schema/catalogue/schemadump.h"
#include "schema/upgrade/steps/conversionroutines.h"
#include "schema/upgrade/log/upgradelog.h"

#include <QFile>

namespace {

using kvbtest::StepDbTest;

// Calls the shared conversion routines directly, on databases opened at a version where the tables
// they need exist, and compares rows, structure and files afterwards. OpenStepDb installs the main
// database that the routines work on, so it precedes the inserts and the call. The tests seed rows
// that must change next to rows that must not, such as a piece with a foreign letter or a copy of
// the wrong year. The last two tests also make closed-year copies on disk, which the import reads
// besides the main database.
TEST_F(StepDbTest, CreateVoreliStructureRunFourTimesMakesEachTableAndFieldOnce)
{
    OpenStepDb(271, QStringLiteral("01/01/2009"));
    kvb::MainDb().Execute("INSERT INTO CPT (NUM, NCPT, CLASSE, LIB) VALUES (1, '41190000', '', 'X')");
    for (int run = 0; run < 4; ++run)
        kvb::CreateVoreliStructure();
    const kvb::SchemaTable cpt = kvb::DumpTable(kvb::MainDb(), QStringLiteral("CPT"));
    // Counts the fields of that name instead of looking for one, so a field listed twice by the
    // repeated runs would show as 2.
    int refcdc = 0;
    for (const kvb::SchemaField& field : cpt.fields)
        refcdc += field.name == QLatin1String("ANC_REFCDC") ? 1 : 0;
    EXPECT_EQ(refcdc, 1);
    EXPECT_FALSE(kvb::DumpTable(kvb::MainDb(), QStringLiteral("VORELIHISTO")).name.isEmpty());
    EXPECT_EQ(Value("SELECT LIB FROM CPT WHERE NUM=1"), QStringLiteral("CLIENTS SUR COMPTE DO"));
    // The account was inserted before the field existed, so this shows that existing rows get an
    // empty text and not a null.
    EXPECT_EQ(Value("SELECT COUNT(*) FROM CPT WHERE ANC_REFCDC=''"), QStringLiteral("1"));
    EXPECT_EQ(Value("SELECT COUNT(*) FROM VRTVALID WHERE NUMORI=NULL"), QStringLiteral("0"));
}

TEST_F(StepDbTest, WidenPiece8GivesASeventhDigitOnlyToALetterAndSixDigits)
{
    OpenStepDb(147, QStringLiteral("01/01/2005"));
    struct Case {
        const char* before;
        const char* after;
    };
    // L and F get a zero after the letter. The others must stay: five digits, the letter X, a
    // piece already eight characters long and an empty one.
    const Case cases[] = {
        {"L402817", "L0402817"}, {"F000001", "F0000001"}, {"L40281", "L40281"},
        {"X402817", "X402817"},  {"L4028170", "L4028170"}, {"", ""},
    };
    // The eight-character value can only be stored once the field is wide enough.
    int num = 0;
    for (const Case& c : cases) {
        // The same condition stands in the reading loop, so num counts the same cases in both and
        // each row is compared with its own expectation.
        if (qstrlen(c.before) <= 7)
            kvb::MainDb().Execute("INSERT INTO ECR (NUM, PIECE) VALUES (?, ?)", {++num, QString::fromLatin1(c.before)});
    }
    kvb::WidenPiece8(QStringLiteral("ECR"), QStringLiteral("PIECE"));
    // Inserted after the conversion, so this row says nothing about the added digit; it proves
    // that eight characters fit and are not cut.
    kvb::MainDb().Execute("INSERT INTO ECR (NUM, PIECE) VALUES (99, 'L4028170')");
    EXPECT_EQ(kvb::MainDb().TableDefs()[QStringLiteral("ECR")].Fields()[QStringLiteral("PIECE")].Size(), 8);
    num = 0;
    for (const Case& c : cases) {
        if (qstrlen(c.before) <= 7)
            EXPECT_EQ(Value(QStringLiteral("SELECT PIECE FROM ECR WHERE NUM=%1").arg(++num)), QString::fromLatin1(c.after)) << c.before;
    }
    EXPECT_EQ(Value("SELECT PIECE FROM ECR WHERE NUM=99"), QStringLiteral("L4028170"));
}

TEST_F(StepDbTest, WidenPiece8KeepsTheIndexOfPervalInvoices)
{
    OpenStepDb(147, QStringLiteral("01/01/2005"));
    // The table may not be in the schema at this version, and the test then reports itself as
    // skipped instead of failing.
    if (kvb::DumpTable(kvb::MainDb(), QStringLiteral("PERVALFACT")).name.isEmpty())
        GTEST_SKIP() << "no PERVALFACT at 147";
    kvb::MainDb().Execute("INSERT INTO PERVALFACT (PIECE) VALUES ('A123456')");
    kvb::WidenPiece8(QStringLiteral("PERVALFACT"), QStringLiteral("PIECE"));
    // A is converted like L and F, whereas the test above expects X to be left alone.
    EXPECT_EQ(Value("SELECT PIECE FROM PERVALFACT"), QStringLiteral("A0123456"));
    bool indexed = false;
    // Access does not distinguish case in names, so the index is looked for without regard to it.
    for (const kvb::SchemaIndex& index : kvb::DumpTable(kvb::MainDb(), QStringLiteral("PERVALFACT")).indexes)
        indexed = indexed || index.name.compare(QLatin1String("PIECE"), Qt::CaseInsensitive) == 0;
    EXPECT_TRUE(indexed);
}

TEST_F(StepDbTest, RecalcDernMvtTakesCarriedForwardDatesAndSkipsZeroLines)
{
    OpenStepDb(281, QStringLiteral("01/01/2006"));
    platform::db::Database db = kvb::MainDb();
    // The four accounts start with the same old date, so a date replaced, a date emptied and a
    // date left alone can be told apart.
    for (int num = 1; num <= 4; ++num)
        db.Execute("INSERT INTO CPT (NUM, NCPT, CLASSE, DERNMVT) VALUES (?, 'X', '4111', #01/01/2000#)", {num});
    // 1: only a carried-forward line; 2: no line; 3: a zero line and a dated line; 4: an advance line.
    db.Execute("INSERT INTO ECR (NUMCPT, NOECR, AVANCE, MT, [DATE], LIBELLE) VALUES (1, 1, 0, 10, #01/01/2006#, 'R*31/12/2005 REPORT')");
    // This line is of 5 March 2006, later than the account's other line of 3 February. If the zero
    // amount counted, account 3 would end with the March date.
    db.Execute("INSERT INTO ECR (NUMCPT, NOECR, AVANCE, MT, [DATE], LIBELLE) VALUES (3, 2, 0, 0, #03/05/2006#, 'ZERO')");
    // AVANCE is null here and the line still counts: a null is treated as no advance.
    db.Execute("INSERT INTO ECR (NUMCPT, NOECR, AVANCE, MT, [DATE], LIBELLE) VALUES (3, 3, NULL, 5, #02/03/2006#, 'X')");
    db.Execute("INSERT INTO ECR (NUMCPT, NOECR, AVANCE, MT, [DATE], LIBELLE) VALUES (4, 4, 9, 5, #02/03/2006#, 'X')");
    // AVANCE is 0, yet this line must not count either; its entry number is what sets it apart
    // from the others. Account 4 therefore ends without a date, like account 2, which has no line.
    db.Execute("INSERT INTO ECR (NUMCPT, NOECR, AVANCE, MT, [DATE], LIBELLE) VALUES (4, 800001, 0, 5, #02/03/2006#, 'X')");
    kvb::RecalcDernMvt();
    // The date comes from the label R*31/12/2005, not from the line's own date of 1 January 2006.
    EXPECT_EQ(Value("SELECT FORMAT(DERNMVT,'DD/MM/YYYY') FROM CPT WHERE NUM=1"), QStringLiteral("31/12/2005"));
    EXPECT_EQ(Value("SELECT COUNT(*) FROM CPT WHERE DERNMVT=NULL AND NUM IN (2,4)"), QStringLiteral("2"));
    EXPECT_EQ(Value("SELECT FORMAT(DERNMVT,'DD/MM/YYYY') FROM CPT WHERE NUM=3"), QStringLiteral("03/02/2006"));
}

TEST_F(StepDbTest, RecalcDernMvtLeavesAClosedYearCopyAlone)
{
    // The folder ANT and the closing date in the file name mark a closed year; the old date must
    // survive the call.
    OpenStepDb(281, QStringLiteral("01/01/2006"), QStringLiteral("data/ANT/KVB31-12-2005.MDB"));
    kvb::MainDb().Execute("INSERT INTO CPT (NUM, NCPT, CLASSE, DERNMVT) VALUES (1, 'X', '4111', #01/01/2000#)");
    kvb::RecalcDernMvt();
    EXPECT_EQ(Value("SELECT FORMAT(DERNMVT,'DD/MM/YYYY') FROM CPT WHERE NUM=1"), QStringLiteral("01/01/2000"));
}

TEST_F(StepDbTest, FillVrtCdAnaTellsCapitalGainPublicationsFromTheOthers)
{
    OpenStepDb(232, QStringLiteral("01/01/2008"));
    struct Case {
        const char* nomao;
        const char* lib;
        const char* code;
    };
    // The words P.V. or PLUS-VALUE give IP with a TELEACTES_PUB name. With TELEACTES_REQUI the
    // same words still give HY, and without a name the code stays empty.
    const Case cases[] = {
        {"TELEACTES_PUB_1", "IMPOT P.V. VENTE", "IP"}, {"TELEACTES_PUB_1", "PLUS-VALUE", "IP"},
        {"TELEACTES_PUB_1", "VENTE", "HY"},            {"TELEACTES_REQUI_1", "P.V. VENTE", "HY"},
        {"", "P.V. VENTE", ""},
    };
    int num = 0;
    for (const Case& c : cases)
        kvb::MainDb().Execute("INSERT INTO VIREMENTS (NUM, NOMAO, LIB, CDANA) VALUES (?, ?, ?, '')",
                              {++num, QString::fromUtf8(c.nomao), QString::fromUtf8(c.lib)});
    kvb::FillVrtCdAna(QStringLiteral("VIREMENTS"));
    num = 0;
    for (const Case& c : cases)
        EXPECT_EQ(Value(QStringLiteral("SELECT CDANA FROM VIREMENTS WHERE NUM=%1").arg(++num)), QString::fromUtf8(c.code)) << c.lib;
}

TEST_F(StepDbTest, ImportNumEcrVerseSetsListedAccountsSkipsBadLinesAndDeletesTheFile)
{
    OpenStepDb(133, QStringLiteral("01/01/2004"));
    kvb::MainDb().Execute("INSERT INTO CPT (NUM, NCPT, CLASSE, NUMECRVERSE) VALUES (1, 'A', '4111', 0)");
    kvb::MainDb().Execute("INSERT INTO CPT (NUM, NCPT, CLASSE, NUMECRVERSE) VALUES (2, 'B', '4111', 0)");
    const QString file = path(QStringLiteral("data/NUMECRVERSE.TXT"));
    // One good line, then one without a tab, one whose number is not numeric, and one for account
    // 3, which does not exist. None of the last three may stop the import or touch account 2.
    platform::WriteTextFile(file, QStringLiteral("1\t42\r\nno tab\r\nx\t7\r\n3\t9\r\n"));
    kvb::ImportNumEcrVerse();
    EXPECT_EQ(Value("SELECT NUMECRVERSE FROM CPT WHERE NUM=1"), QStringLiteral("42"));
    EXPECT_EQ(Value("SELECT NUMECRVERSE FROM CPT WHERE NUM=2"), QStringLiteral("0"));
    // The file goes even though some of its lines were bad, so a later run does not import it
    // again.
    EXPECT_FALSE(QFile::exists(file));
    EXPECT_TRUE(platform::ReadTextFile(kvb::UpgradeLogPath()).contains(QStringLiteral("\"x\t7\"")));
}

class LcriPrevYearTest : public StepDbTest {
protected:
    // Makes a closed-year copy with the given number of rows. Their NOECR starts at 100, which
    // tells them from the row 1 of the main database once they are appended.
    void MakeCopy(const QString& name, int rows)
    {
        platform::db::Database copy = kvbtest::MakeStepDb(path(QStringLiteral("data/ANT/") + name), 162, QStringLiteral("31/12/2004"));
        for (int i = 0; i < rows; ++i)
            copy.Execute("INSERT INTO LCRI (NUMECR, NOECR) VALUES (?, ?)", {i + 1, 100 + i});
        // Closed so that the import can open the file itself.
        copy.Close();
    }
};

TEST_F(LcriPrevYearTest, BothCopiesOfThePreviousYearAreAppendedAndTheTemporaryCopyGoes)
{
    OpenStepDb(161, QStringLiteral("01/01/2005"));
    kvb::MainDb().Execute("INSERT INTO LCRI (NUM, NOECR) VALUES (1, 1)");
    MakeCopy(QStringLiteral("KVB30-06-2004.MDB"), 2);
    MakeCopy(QStringLiteral("KVB31-12-2004.MDB"), 3);
    // A copy of the year before the previous one, which must be passed over: 1 + 2 + 3 rows give
    // 6, and its 4 would make 10.
    MakeCopy(QStringLiteral("KVB31-12-2003.MDB"), 4);
    kvb::ImportLcriPrevYear();
    EXPECT_EQ(Value("SELECT COUNT(*) FROM LCRI"), QStringLiteral("6"));
    EXPECT_EQ(Value("SELECT COUNT(*) FROM LCRI WHERE NOECR>=100"), QStringLiteral("5"));
    // After reading the copies the main database must again be the original file, with its own
    // accounting date.
    EXPECT_EQ(kvb::MainDb().Name(), dbPath);
    EXPECT_EQ(Value("SELECT PREF FROM PREF WHERE NUM=2", kvb::MainDb()), QStringLiteral("01/01/2005"));
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("data/KVBTMP.MDB"))));
}

TEST_F(LcriPrevYearTest, NothingBefore2005NorInAnotherFile)
{
    // Each pair breaks one condition: the first has the right file name but the year 2004, the
    // second the year 2005 but another file name.
    for (const auto& [year, file] : {std::pair{QStringLiteral("01/01/2004"), QStringLiteral("data/KVB.MDB")},
                                     std::pair{QStringLiteral("01/01/2005"), QStringLiteral("data/AUTRE.MDB")}}) {
        // Removes the copies of the pass before, so MakeCopy starts with an empty folder.
        QDir(path(QStringLiteral("data/ANT"))).removeRecursively();
        OpenStepDb(161, year, file);
        MakeCopy(QStringLiteral("KVB31-12-2004.MDB"), 2);
        // For the year 2004 this would be the previous year's copy, and the next one bears the
        // name of the other file, so both passes have a plausible copy to refuse.
        MakeCopy(QStringLiteral("KVB31-12-2003.MDB"), 2);
        MakeCopy(QStringLiteral("AUTRE31-12-2004.MDB"), 2);
        kvb::ImportLcriPrevYear();
        EXPECT_EQ(Value("SELECT COUNT(*) FROM LCRI"), QStringLiteral("0")) << qPrintable(file);
        kvb::CloseMainDb();
    }
}

} // namespace
