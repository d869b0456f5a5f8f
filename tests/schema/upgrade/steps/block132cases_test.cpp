// The edge cases of steps 132 to 190, each step run alone on a database of the version before it.
#include "tests/schema/upgrade/steps/stepdbfixture.h"

#include "core/records/prefs/prefs.h"
#include "core/records/year/yearflags.h"
#include "platform/db/tabledefs/tabledef.h"
#include "platform/os/files/textfile.h"
#include "schema/catalogue/schemadump.h"
#include "schema/upgrade/steps/hypocarryover.h"
#include "schema/upgrade/chain/upgradeservices.h"
#include "schema/upgrade/chain/upgradestepkit.h"
#include "schema/upgrade/chain/upgradesteps.h"
#include "schema/upgrade/chain/upgradeversion.h"

#include <QDir>

namespace {

// Checks single upgrade steps: a test builds a database at an earlier version, seeds a few rows
// and preferences, calls the step taken from the production table and reads values back.
// OpenStepDb has to come first, since Sql, Run and Pref all work on the main database it installs.
// To repeat a step, a test records the earlier version again and calls Run once more. The entry
// permission, the office repair names and the report printer are set through functions of their
// own, not by SQL, so the tests that change them put them back before they end.
class Block132CasesTest : public kvbtest::StepDbTest {
protected:
    // Calls the step directly instead of through the chain, so no other step runs before or after
    // it. The result of Find is dereferenced at once, so the version has to be one the production
    // table holds.
    void Run(qint32 version)
    {
        (*kvb::ProductionUpgradeSteps().Find(version))();
        // The step has to record its own number, as nothing else here does it. A mismatch is
        // reported without ending the test, so the value checks that follow still run.
        EXPECT_EQ(kvb::ReadDbVersion(), version);
    }
    // Takes one statement. Escapes such as \t are resolved by the C++ compiler, so the database
    // receives real tab characters.
    void Sql(const char* sql) { kvb::MainDb().Execute(QString::fromUtf8(sql)); }
    static QString Pref(qint32 num) { return kvb::ReadPref(kvb::Pref(num)); }
};

TEST_F(Block132CasesTest, Step133AddsTheGeneralAccountOnlyWhenNoGeneralOneExists)
{
    // The accounting year decides: with 2004 the account is expected, while the next test opens
    // the same version in 2003 and expects none.
    OpenStepDb(132, QStringLiteral("31/12/2004"));
    // The number is already taken, but under class 4111. A test on the number alone would find
    // this row and add nothing; the step has to look for the number with an empty class.
    Sql("INSERT INTO CPT (NCPT, CLASSE, LIB) VALUES ('442299', '4111', 'CLIENT')");
    Run(133);
    EXPECT_EQ(Value("SELECT COUNT(*) FROM CPT WHERE NCPT='442299' AND CLASSE=''"), QStringLiteral("1"));
    EXPECT_EQ(Pref(209), QStringLiteral("442299"));
    EXPECT_EQ(Pref(75), QStringLiteral("2.5"));
    // A value of its own in parameter 209 shows whether the second run overwrites what is already
    // set.
    kvb::WritePref(kvb::Pref(209), QStringLiteral("AUTRE"));
    // Without this the database would still say 133, and the version check in Run would pass even
    // if the second run recorded nothing.
    kvb::RecordDbVersion(132);
    Run(133);
    // Still one row: the second run finds the account made by the first.
    EXPECT_EQ(Value("SELECT COUNT(*) FROM CPT WHERE NCPT='442299' AND CLASSE=''"), QStringLiteral("1"));
    EXPECT_EQ(Pref(209), QStringLiteral("AUTRE"));
}

TEST_F(Block132CasesTest, Step133In2003SetsTheRatesButAddsNoAccount)
{
    OpenStepDb(132, QStringLiteral("31/12/2003"));
    Run(133);
    // The test inserts no account, so any row here would come from the step.
    EXPECT_EQ(Value("SELECT COUNT(*) FROM CPT"), QStringLiteral("0"));
    EXPECT_EQ(Pref(101), QStringLiteral("1830"));
}

TEST_F(Block132CasesTest, Step135ClearsOnlyTheDutyCallsAndLettersOf2004)
{
    // The three calls differ from each other in one respect at a time: row 1 has the duty code and
    // 04 in its label, row 2 the same code with 03, row 3 another code with 04. Just row 1 meets
    // both conditions.
    OpenStepDb(134, QStringLiteral("31/12/2004"));
    Sql("INSERT INTO APPELS (NUM, CODE, LIB) VALUES (1, 'DB01', 'DB 01/04')");
    Sql("INSERT INTO APPELS (NUM, CODE, LIB) VALUES (2, 'DB01', 'DB 01/03')");
    Sql("INSERT INTO APPELS (NUM, CODE, LIB) VALUES (3, 'LO01', 'LO 01/04')");
    // Dates between # signs are written month first: this is 2 March 2004.
    Sql("INSERT INTO BAIL (NUM, DTLETTRE) VALUES (1, #03/02/2004#)");
    Sql("INSERT INTO BAIL (NUM, DTLETTRE) VALUES (2, #03/02/2003#)");
    Run(135);
    EXPECT_EQ(Value("SELECT COUNT(*) FROM APPELS WHERE NUM IN (2,3)"), QStringLiteral("2"));
    // Together with the count above this proves which row went: rows 2 and 3 are both there and
    // the table holds two rows, so row 1 was deleted.
    EXPECT_EQ(Value("SELECT COUNT(*) FROM APPELS"), QStringLiteral("2"));
    // The row stays and its date is emptied. Here and in the other checks, =NULL is expected to
    // match an empty field.
    EXPECT_EQ(Value("SELECT COUNT(*) FROM BAIL WHERE DTLETTRE=NULL"), QStringLiteral("1"));
    EXPECT_EQ(Value("SELECT COUNT(*) FROM BAIL WHERE NUM=2 AND DTLETTRE<>NULL"), QStringLiteral("1"));
}

TEST_F(Block132CasesTest, Step138RecomputesTheNextRevisionDatesOfTheNamedOfficeOnly)
{
    OpenStepDb(137, QStringLiteral("31/12/2004"));
    kvb::WritePref(kvb::Pref(1), QStringLiteral("ETUDE TEST"));
    kvb::WritePref(kvb::Pref(156), QStringLiteral("01/01/2002"));
    // The next date of 1 January 2000 is a marker put on all three leases, so that an untouched
    // lease can be told from a recomputed one. Type 2 counts three years: 1 March 2003 gives 1
    // March 2006.
    Sql("INSERT INTO BAIL (NUM, TYPEBAIL, DTINDEX, DTNEXTINDEX) VALUES (1, 2, #03/01/2003#, #01/01/2000#)");
    // One year after 15 June 2004 is 15 June 2005, later than the lease's end on 1 January 2005.
    // The date expected is then 31/12/2100.
    Sql("INSERT INTO BAIL (NUM, TYPEBAIL, DTINDEX, DTFIN, DTNEXTINDEX) VALUES (2, 0, #06/15/2004#, #01/01/2005#, #01/01/2000#)");
    // Without an index date there is nothing to count from, and the next date is expected to be
    // emptied, not kept.
    Sql("INSERT INTO BAIL (NUM, TYPEBAIL, DTNEXTINDEX) VALUES (3, 0, #01/01/2000#)");
    Run(138);
    // No office is named yet, so the step records its version but leaves the three markers in
    // place.
    EXPECT_EQ(Value("SELECT COUNT(*) FROM BAIL WHERE DTNEXTINDEX=#01/01/2000#"), QStringLiteral("3"));
    kvb::SetOfficeRepairNames(138, {QStringLiteral("ETUDE TEST")});
    kvb::RecordDbVersion(137);
    Run(138);
    // The names are not part of the database, so they would outlast this test and let the repair
    // run in a later one.
    kvb::SetOfficeRepairNames(138, {});
    EXPECT_EQ(Value("SELECT FORMAT(DTNEXTINDEX,'DD/MM/YYYY') FROM BAIL WHERE NUM=1"), QStringLiteral("01/03/2006"));
    EXPECT_EQ(Value("SELECT FORMAT(DTNEXTINDEX,'DD/MM/YYYY') FROM BAIL WHERE NUM=2"), QStringLiteral("31/12/2100"));
    EXPECT_EQ(Value("SELECT COUNT(*) FROM BAIL WHERE NUM=3 AND DTNEXTINDEX=NULL"), QStringLiteral("1"));
}

TEST_F(Block132CasesTest, Step140WidensTheTitleKeepingItAndLeavesParameter211OfParis)
{
    OpenStepDb(139, QStringLiteral("31/12/2004"));
    Sql("INSERT INTO CPT (NUM, TITRE) VALUES (1, 'MAITRE')");
    kvb::WritePref(kvb::Pref(12), QStringLiteral("75001"));
    kvb::WritePref(kvb::Pref(211), QStringLiteral("7"));
    Run(140);
    // The width and the stored title are checked separately, as widening the field must not cost
    // the row its value.
    EXPECT_EQ(kvb::MainDb().TableDefs()[QStringLiteral("CPT")].Fields()[QStringLiteral("TITRE")].Size(), 40);
    EXPECT_EQ(Value("SELECT TITRE FROM CPT WHERE NUM=1"), QStringLiteral("MAITRE"));
    // The postcode 75001 in parameter 12 is what makes this office one of Paris; its parameter 211
    // has to come through unchanged.
    EXPECT_EQ(Pref(211), QStringLiteral("7"));
}

TEST_F(Block132CasesTest, Step142KeepsTheDigitsOfDas2SiretsOnly)
{
    OpenStepDb(141, QStringLiteral("31/12/2004"));
    // The two rows hold the same text and differ in D2 alone. With D2 at 1 the spaces and dots go,
    // leaving 14 digits; with 0 the text stays as typed.
    Sql("INSERT INTO TIERS (NUM, D2, SIRET) VALUES (1, 1, '123 456.789 00012')");
    Sql("INSERT INTO TIERS (NUM, D2, SIRET) VALUES (2, 0, '123 456.789 00012')");
    Run(142);
    EXPECT_EQ(Value("SELECT SIRET FROM TIERS WHERE NUM=1"), QStringLiteral("12345678900012"));
    EXPECT_EQ(Value("SELECT SIRET FROM TIERS WHERE NUM=2"), QStringLiteral("123 456.789 00012"));
}

TEST_F(Block132CasesTest, Step145RewritesAnExistingVariableWithoutASecondRow)
{
    OpenStepDb(144, QStringLiteral("31/12/2004"));
    Sql("INSERT INTO VARTAXE (NOMVAR, VALVAR) VALUES ('TVAR', '1')");
    Run(145);
    // One row proves an update in place: an insert beside the old row would give two, and the
    // value query below could then read either.
    EXPECT_EQ(Value("SELECT COUNT(*) FROM VARTAXE WHERE NOMVAR='TVAR'"), QStringLiteral("1"));
    EXPECT_EQ(Value("SELECT VALVAR FROM VARTAXE WHERE NOMVAR='TVAR'"), QStringLiteral(".085"));
    // This variable is not inserted by the test, so it covers the other path, where the name is
    // not there yet.
    EXPECT_EQ(Value("SELECT VALVAR FROM VARTAXE WHERE NOMVAR='TVAI'"), QStringLiteral("0"));
}

TEST_F(Block132CasesTest, Step148ConvertsPiecesOnlyWhereEntryIsAllowed)
{
    for (const bool allowed : {true, false}) {
        // Closes the database of the pass before. In the first pass it comes before this test has
        // opened one, so the call has to accept that too.
        kvb::CloseMainDb();
        // Each pass gets its own folder, so the second does not meet the file the first one
        // converted.
        OpenStepDb(147, QStringLiteral("31/12/2004"), allowed ? QStringLiteral("a/KVB.MDB") : QStringLiteral("b/KVB.MDB"));
        kvb::SetEntryAllowed(allowed);
        Sql("INSERT INTO ECR (NUM, PIECE) VALUES (1, 'L402817')");
        Sql("INSERT INTO ECR (NUM, PIECE) VALUES (2, 'X402817')");
        Run(148);
        // L402817 becomes L0402817: a zero goes in after the letter, and the six digits keep their
        // order.
        EXPECT_EQ(Value("SELECT PIECE FROM ECR WHERE NUM=1"), allowed ? QStringLiteral("L0402817") : QStringLiteral("L402817"));
        EXPECT_EQ(Value("SELECT PIECE FROM ECR WHERE NUM=2"), QStringLiteral("X402817"));
        // Expected in both passes: the structure of the step does not depend on the entry
        // permission, the conversion of the pieces does. A dump with an empty name means the table
        // is absent.
        EXPECT_FALSE(kvb::DumpTable(kvb::MainDb(), QStringLiteral("SLDCENTRA")).name.isEmpty());
    }
    // The last pass already leaves the permission at false; setting it here keeps that true if the
    // order of the loop changes.
    kvb::SetEntryAllowed(false);
}

TEST_F(Block132CasesTest, Step158KeepsTheAdjustmentsOf2005AndTotalsThem)
{
    OpenStepDb(157, QStringLiteral("31/12/2005"));
    // Entries are separated by \r and their fields by tabs. The first is dated 2004 and goes, the
    // second is of 2005 and stays, the third has no date in its first field and goes too. The
    // total is then the 25,50 of the one entry left.
    kvb::MainDb().Execute("INSERT INTO DECLRF (NUM, LISTEAJUST) VALUES (1, ?)",
                          {QStringLiteral("15/12/2004\tA\t10,00\r10/01/2005\tB\t25,50\rX\tC\t3")});
    Sql("INSERT INTO DECLRF (NUM, LISTEAJUST) VALUES (2, '15/12/2004\tA\t10,00')");
    Run(158);
    EXPECT_EQ(Value("SELECT LISTEAJUST FROM DECLRF WHERE NUM=1"), QStringLiteral("10/01/2005\tB\t25,50"));
    EXPECT_EQ(Value("SELECT TOTAJUST FROM DECLRF WHERE NUM=1"), QStringLiteral("25,50"));
    // With no entry left the total reads 0,00 and not empty, while the list itself becomes an
    // empty text.
    EXPECT_EQ(Value("SELECT TOTAJUST FROM DECLRF WHERE NUM=2"), QStringLiteral("0,00"));
    EXPECT_EQ(Value("SELECT COUNT(*) FROM DECLRF WHERE NUM=2 AND LISTEAJUST=''"), QStringLiteral("1"));
}

TEST_F(Block132CasesTest, Step162SetsTheKindOfReductionAndOfDeed)
{
    OpenStepDb(161, QStringLiteral("31/12/2004"));
    Sql("INSERT INTO TAXE (NUM, CANEVAS) VALUES (1, 'REMCLI')");
    Sql("INSERT INTO TAXE (NUM, CANEVAS) VALUES (2, 'REMCOL')");
    Sql("INSERT INTO TAXE (NUM, CANEVAS) VALUES (3, 'DECL')");
    Sql("INSERT INTO TAXE (NUM, CANEVAS) VALUES (4, 'GESTIONB')");
    Sql("INSERT INTO TAXE (NUM, CANEVAS) VALUES (5, 'AUTRE')");
    // NUMJTX ties these lines to note 1, the REMCLI one, which is expected to get kind 2. The
    // REMCOL note has no line at all and still gets kind 1.
    Sql("INSERT INTO LIGNES_TAXE (NUMJTX, CPT, MT) VALUES (1, '709621', -60)");
    Sql("INSERT INTO LIGNES_TAXE (NUMJTX, CPT, MT) VALUES (1, '709625', -40)");
    Sql("INSERT INTO LIGNES_TAXE (NUMJTX, CPT, MT) VALUES (1, '709626', -50)");
    Run(162);
    EXPECT_EQ(Value("SELECT TYPEREM FROM TAXE WHERE NUM=1"), QStringLiteral("2"));
    EXPECT_EQ(Value("SELECT TYPEREM FROM TAXE WHERE NUM=2"), QStringLiteral("1"));
    EXPECT_EQ(Value("SELECT ITYPEACTE FROM TAXE WHERE NUM=3"), QStringLiteral("1"));
    EXPECT_EQ(Value("SELECT ITYPEACTE FROM TAXE WHERE NUM=4"), QStringLiteral("2"));
    // A template the step does not know leaves the kind of deed empty instead of giving it a
    // default.
    EXPECT_EQ(Value("SELECT COUNT(*) FROM TAXE WHERE NUM=5 AND ITYPEACTE=NULL"), QStringLiteral("1"));
    // Qt compares a null QString as equal to an empty one, so this accepts either.
    EXPECT_EQ(Pref(230), QString());
}

TEST_F(Block132CasesTest, Step166AuditsANewVariableAndAChangedOne)
{
    OpenStepDb(165, QStringLiteral("31/12/2005"));
    // TIM is there beforehand with a value and a date, so its audit row has to carry both as they
    // were: 3;01/01/2006. ENR is not inserted here and is audited as a new variable.
    Sql("INSERT INTO VARTAXE (NOMVAR, VALVAR, VALDATE) VALUES ('TIM', '3', #01/01/2006#)");
    Run(166);
    EXPECT_EQ(Value("SELECT OLDVAL FROM MODIFPARAM WHERE VAR='ENR'"), QStringLiteral("Nouvelle variable"));
    EXPECT_EQ(Value("SELECT OLDVAL FROM MODIFPARAM WHERE VAR='TIM'"), QStringLiteral("3;01/01/2006"));
    EXPECT_EQ(Value("SELECT VALVAR FROM VARTAXE WHERE NOMVAR='TIM'"), QStringLiteral("0"));
    // Two rows share this name, so a name alone does not identify a row of VARTAXE.
    EXPECT_EQ(Value("SELECT COUNT(*) FROM VARTAXE WHERE NOMVAR='EN2'"), QStringLiteral("2"));
}

TEST_F(Block132CasesTest, Step169RunTwiceAddsOneEmployeeCategoryAndNamesBeneficiaries)
{
    OpenStepDb(166, QStringLiteral("31/12/2005"));
    Sql("INSERT INTO CPT (NUM, JFC_NOM, BQ_CPT) VALUES (1, 'DUPONT', '123')");
    Sql("INSERT INTO CPT (NUM, JFC_NOM, BQ_CPT) VALUES (2, 'MARTIN', '')");
    Run(169);
    // Records 166 again, so that the second call starts from the same version as the first and has
    // to record 169 itself.
    kvb::RecordDbVersion(166);
    Run(169);
    // The * is the Access wildcard. One match after two runs means the second found the category
    // already there.
    EXPECT_EQ(Value("SELECT COUNT(*) FROM CATTIERS WHERE LIB LIKE 'salari*'"), QStringLiteral("1"));
    EXPECT_EQ(Value("SELECT BQ_BENEF FROM CPT WHERE NUM=1"), QStringLiteral("DUPONT"));
    // MARTIN has no bank account, so no beneficiary is named; a null and an empty text are both
    // accepted.
    EXPECT_EQ(Value("SELECT COUNT(*) FROM CPT WHERE NUM=2 AND (BQ_BENEF=NULL OR BQ_BENEF='')"), QStringLiteral("1"));
    EXPECT_EQ(Pref(253), QString());
}

TEST_F(Block132CasesTest, Step179GivesCashAccountsTheFirstFreeNumbersOf412)
{
    OpenStepDb(178, QStringLiteral("31/12/2006"));
    Sql("INSERT INTO CPT (NUM, NCPT, CLASSE, JL) VALUES (1, '41210000', '', '01')");
    Sql("INSERT INTO CPT (NUM, NCPT, CLASSE, JL) VALUES (2, '41220000', '', '02')");
    Sql("INSERT INTO CPT (NUM, NCPT, CLASSE, JL) VALUES (3, '530000', '', '71')");
    Sql("INSERT INTO CPT (NUM, NCPT, CLASSE, JL) VALUES (4, '531000', '', '72')");
    // This cash account already has a number in 412 and has to keep it. With 41210000 and 41220000
    // taken, 530000 gets 41230000 and 531000 gets 41240000; 41250000 is left alone.
    Sql("INSERT INTO CPT (NUM, NCPT, CLASSE, JL) VALUES (5, '41250000', '', '73')");
    Run(179);
    EXPECT_EQ(Value("SELECT NCPT FROM CPT WHERE NUM=3"), QStringLiteral("41230000"));
    EXPECT_EQ(Value("SELECT NCPT FROM CPT WHERE NUM=4"), QStringLiteral("41240000"));
    EXPECT_EQ(Value("SELECT NCPT FROM CPT WHERE NUM=5"), QStringLiteral("41250000"));
}

TEST_F(Block132CasesTest, Year2005GoesThroughTheChartStepsWithoutRenumbering)
{
    OpenStepDb(178, QStringLiteral("31/12/2005"));
    Sql("INSERT INTO CPT (NUM, NCPT, CLASSE, JL) VALUES (3, '530000', '', '71')");
    Sql("INSERT INTO IMMO (NUM, NCPTIMMO) VALUES (1, '213000')");
    Sql("INSERT INTO LIGNES_TAXE (NUM, CPT) VALUES (1, '445700')");
    // The steps run in ascending order, and Run checks the recorded version after each one.
    for (const qint32 version : {179, 180, 181, 182, 183, 184})
        Run(version);
    EXPECT_EQ(Value("SELECT NCPT FROM CPT WHERE NUM=3"), QStringLiteral("530000"));
    EXPECT_EQ(Value("SELECT NCPTIMMO FROM IMMO"), QStringLiteral("213000"));
    EXPECT_EQ(Value("SELECT CPT FROM LIGNES_TAXE"), QStringLiteral("445700"));
    // The count is still the one account inserted above, so in 2005 these steps add no account
    // either.
    EXPECT_EQ(Value("SELECT COUNT(*) FROM CPT"), QStringLiteral("1"));
}

TEST_F(Block132CasesTest, Steps181To184Of2006RenumberAssetsAndVatLinesAndMakeTheAccounts)
{
    OpenStepDb(180, QStringLiteral("31/12/2006"));
    Sql("INSERT INTO IMMO (NUM, NCPTIMMO, NCPTAMORT) VALUES (1, '213000', '281300')");
    // An asset without account numbers: the two zeros are added to nothing, which gives the 00
    // expected below.
    Sql("INSERT INTO IMMO (NUM) VALUES (2)");
    Sql("INSERT INTO LIGNES_TAXE (NUM, CPT) VALUES (1, '445700')");
    // With a final letter the zeros go in before it: 44570X becomes 4457000X. The next row already
    // has eight characters and stays as it is, so the two end up alike.
    Sql("INSERT INTO LIGNES_TAXE (NUM, CPT) VALUES (2, '44570X')");
    Sql("INSERT INTO LIGNES_TAXE (NUM, CPT) VALUES (3, '4457000X')");
    for (const qint32 version : {181, 182, 183, 184})
        Run(version);
    EXPECT_EQ(Value("SELECT NCPTIMMO FROM IMMO WHERE NUM=1"), QStringLiteral("21300000"));
    EXPECT_EQ(Value("SELECT NCPTAMORT FROM IMMO WHERE NUM=1"), QStringLiteral("28130000"));
    EXPECT_EQ(Value("SELECT NCPTIMMO FROM IMMO WHERE NUM=2"), QStringLiteral("00"));
    EXPECT_EQ(Value("SELECT CPT FROM LIGNES_TAXE WHERE NUM=1"), QStringLiteral("44570000"));
    EXPECT_EQ(Value("SELECT CPT FROM LIGNES_TAXE WHERE NUM=2"), QStringLiteral("4457000X"));
    EXPECT_EQ(Value("SELECT CPT FROM LIGNES_TAXE WHERE NUM=3"), QStringLiteral("4457000X"));
    EXPECT_EQ(Value("SELECT COUNT(*) FROM CPT WHERE NCPT IN ('67800000','77800000','47520000') AND CLASSE=''"), QStringLiteral("3"));
    EXPECT_EQ(Pref(53), QStringLiteral("67800000"));
    // Takes the version back to 181 to repeat step 182 alone: account 47520000 must not be added a
    // second time.
    kvb::RecordDbVersion(181);
    Run(182);
    EXPECT_EQ(Value("SELECT COUNT(*) FROM CPT WHERE NCPT='47520000'"), QStringLiteral("1"));
}

TEST_F(Block132CasesTest, Step188ListsANoteOnceWhateverItsLines)
{
    OpenStepDb(187, QStringLiteral("31/12/2006"));
    Sql("INSERT INTO TAXE (NUM, NTAXE, HYPO) VALUES (1, '0001', '12')");
    Sql("INSERT INTO TAXE (NUM, NTAXE, HYPO) VALUES (2, '0002', '12')");
    for (const char* account : {"44220000", "4422000Y", "44220013", "44220014"}) {
        for (const int note : {1, 2})
            kvb::MainDb().Execute("INSERT INTO LIGNES_TAXE (NUMJTX, CPT, NUMFAC, DATEKVB) VALUES (?, ?, 'F1', #07/01/2006#)",
                                  {note, QString::fromLatin1(account)});
    }
    // Leaves note 2 with its 4422000Y line, and the insert below gives it 44220000 back. Note 1
    // keeps its four lines, so the two notes differ in the number of lines but should each be
    // listed once.
    Sql("DELETE * FROM LIGNES_TAXE WHERE NUMJTX=2 AND CPT IN ('44220013','44220014','44220000')");
    Sql("INSERT INTO LIGNES_TAXE (NUMJTX, CPT, NUMFAC, DATEKVB) VALUES (2, '44220000', 'F1', #07/01/2006#)");
    // Each number stands between two tabs of its own, hence the double tab between 1 and 2.
    EXPECT_EQ(kvb::HypoCarryOverNotes(false), QStringLiteral("\t1\t\t2\t"));
    QStringList printed;
    kvb::InstallTaxesReportHypoPrinter(
        [&](const QString& list, int mode) { printed << list + QString::number(mode); });
    Run(188);
    // The printer holds a reference to the local list, so it has to be removed before the test
    // returns.
    kvb::InstallTaxesReportHypoPrinter(nullptr);
    // The final 0 is the mode appended by the printer. A single element also proves that the step
    // printed once.
    EXPECT_EQ(printed, QStringList {QStringLiteral("\t1\t\t2\t0")});
}

// The installer leaves its note in the data folder, whichever folder holds the year being upgraded.
TEST_F(Block132CasesTest, Step188ReadsTheInstallersNoteOfTheDataFolder)
{
    // The database lies in data/ANT while the note is written under data/LOG, so a search beside
    // the database would not find it.
    OpenStepDb(187, QStringLiteral("31/12/2006"), QStringLiteral("data/ANT/KVB.MDB"));
    Sql("INSERT INTO TAXE (NUM, NTAXE, HYPO) VALUES (1, '0001', '13')");
    for (const char* account : {"4422000Y", "44220013"})
        kvb::MainDb().Execute("INSERT INTO LIGNES_TAXE (NUMJTX, CPT, NUMFAC, DATEKVB) VALUES (1, ?, 'F1', #07/01/2006#)",
                              {QString::fromLatin1(account)});
    kvb::MainDb().Execute("INSERT INTO LIGNES_TAXE (NUMJTX, CPT, NUMFAC, DATEKVB) VALUES (1, '44220000', 'F1', #07/01/2006#)");
    QDir().mkpath(path(QStringLiteral("data/LOG")));
    // The same day as the DATEKVB of the lines, which is written month first: 1 July 2006. The
    // test above writes no such file and expects mode 0, where this one expects 1.
    platform::WriteTextLines(path(QStringLiteral("data/LOG/KVB_EXE.VER")), {QStringLiteral("01/07/2006")});
    QStringList printed;
    kvb::InstallTaxesReportHypoPrinter([&](const QString& list, int mode) { printed << list + QString::number(mode); });
    Run(188);
    kvb::InstallTaxesReportHypoPrinter(nullptr);
    // Printed with the comment of a note carried over by the old program.
    EXPECT_EQ(printed, QStringList {QStringLiteral("\t1\t1")});
}

} // namespace
