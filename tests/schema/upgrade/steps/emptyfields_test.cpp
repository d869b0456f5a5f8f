// Upgrade steps on rows whose fields are empty (Null): each step reads such a field as an empty
// text or a zero, finishes and records its version, where reading it as a value used to end the
// step for good. Then the fields and tables a step must bring even where the schema data of the
// database's own version already holds them, the steps that stop where they find their own
// structure, and the memos that take an empty text.
#include "tests/schema/upgrade/steps/stepdbfixture.h"

#include "core/records/prefs/prefs.h"
#include "platform/db/tabledefs/tabledef.h"
#include "platform/vb/variant/error.h"
#include "schema/upgrade/chain/upgradesteps.h"
#include "schema/upgrade/log/upgradelog.h"

#include <gtest/gtest.h>

namespace {

using kvbtest::StepDbTest;

// Common ground of the tests below: a database is opened at a chosen version, rows and parameters
// are put into it, one production step is called directly, and the result is read back by SQL. All
// helpers work on the open main database, so OpenStepDb must come first. The parameterized tests
// cover a step that must finish despite empty fields and a step that must stop on structure it
// finds already there; the single tests cover steps 81 and 54 and the memos.
class UpgradeStepRowsTest : public StepDbTest {
protected:
    // The step run as the chain runs it; its failure as the error's text.
    static QString RunStep(qint32 version)
    {
        // The scope object lives until RunStep returns, so the step is marked as running for its
        // whole call, also when it ends in an error.
        const kvb::RunningUpgradeStepScope running(version);
        try {
            (*kvb::ProductionUpgradeSteps().Find(version))();
        } catch (const platform::Error& error) {
            // The number comes first and a space follows, so the text is non-empty even when the
            // description is empty. That lets callers tell failure from success by comparing with
            // QString(). Errors of another type are not caught and fail the test by themselves.
            return QStringLiteral("%1 %2").arg(error.number()).arg(error.description());
        }
        // Equal to QString() in a comparison: the step came to its end without an error.
        return {};
    }

    // An error raised by the statement is not caught here, so a row that cannot be inserted fails
    // the test instead of leaving it to run on missing data.
    static void Exec(const char* sql) { kvb::MainDb().Execute(QString::fromUtf8(sql)); }

    // A new row of table whose memos are written the empty text, each of which must take it.
    static void WriteEmpty(const char* table, std::initializer_list<const char*> memos)
    {
        platform::db::Recordset rs = kvb::MainDb().OpenRecordset(QString::fromLatin1(table), platform::db::dbOpenTable);
        rs.AddNew();
        // The expectation is not fatal: after a memo that refuses the text, the loop goes on and
        // the remaining ones are still tried, each refusal named as table.memo.
        for (const char* memo : memos)
            EXPECT_NO_THROW(rs.SetValue(QString::fromLatin1(memo), QString())) << table << '.' << memo;
        rs.Update();
        rs.Close();
    }
};

// One case of TheStepReadsTheEmptyFieldAndRecordsItsVersion. The database is opened one version
// below step, and rows are inserted in the order given.
struct EmptyFieldCase {
    const char* what;
    qint32 step;
    const char* accountingDate;
    std::vector<const char*> rows; // the rows the step meets, their empty fields left out
    // A query for a single value, compared as text with expected, so decimals are written as the
    // database holds them ("25,50").
    const char* check;             // a value the step leaves
    const char* expected;
};

// Found by GoogleTest through the type's namespace, so it must stay beside the struct; without it
// a failing case would be shown as raw bytes.
void PrintTo(const EmptyFieldCase& c, std::ostream* os) { *os << c.what; }

class EmptyFieldCases : public UpgradeStepRowsTest, public ::testing::WithParamInterface<EmptyFieldCase> {};

TEST_P(EmptyFieldCases, TheStepReadsTheEmptyFieldAndRecordsItsVersion)
{
    const EmptyFieldCase& c = GetParam();
    // For step 142 the database is opened at 141 and PREF row 46 must read "142" at the end. The
    // rows go in before the step runs, since they are what it has to read.
    OpenStepDb(c.step - 1, QString::fromLatin1(c.accountingDate));
    for (const char* row : c.rows)
        Exec(row);
    // Comparing the text instead of a flag puts the error's number and description into the
    // failure message.
    EXPECT_EQ(RunStep(c.step), QString());
    EXPECT_EQ(Value("SELECT PREF FROM PREF WHERE NUM=46"), QString::number(c.step));
    EXPECT_EQ(Value(QString::fromUtf8(c.check)), QString::fromUtf8(c.expected));
}

// Where two rows of one table are given, the one with the empty field is first and the check reads
// the second, so a step that stopped at the first row would be caught. In case 158 the accounting
// year is 2005: of the two items only the one dated 03/04/2005 counts, giving 25,50 and not 35,50.
// In case 142 the spaces go, so "123 456 789 00012" becomes "12345678900012".
INSTANTIATE_TEST_SUITE_P(
    Steps, EmptyFieldCases,
    ::testing::Values(
        EmptyFieldCase{"142: a DAS2 third party without SIRET, the next one still cleaned",
                       142,
                       "15/06/2004",
                       {"INSERT INTO TIERS (NUM, D2) VALUES (1, 1)",
                        "INSERT INTO TIERS (NUM, D2, SIRET) VALUES (2, 1, '123 456 789 00012')"},
                       "SELECT SIRET FROM TIERS WHERE NUM=2",
                       "12345678900012"},
        EmptyFieldCase{"158: a land-income row without adjustment list",
                       158,
                       "15/06/2005",
                       {"INSERT INTO DECLRF (NUM, RUB) VALUES (1, 'A')",
                        "INSERT INTO DECLRF (NUM, RUB, LISTEAJUST) VALUES (2, 'B', "
                        "'01/02/2004\tx\t10,00\r03/04/2005\ty\t25,50')"},
                       "SELECT TOTAJUST FROM DECLRF WHERE NUM=2",
                       "25,50"},
        EmptyFieldCase{"173: a land-income row with a list and no total",
                       173,
                       "15/06/2006",
                       {"INSERT INTO DECLRF (NUM, RUB) VALUES (1, 'A')",
                        "INSERT INTO DECLRF (NUM, RUB, LISTEAJUST) VALUES (2, 'B', '03/04/2006\ty\t25,50\t')"},
                       "SELECT TOTAJUST FROM DECLRF WHERE NUM=2",
                       "25,50"},
        EmptyFieldCase{"188: a fee note with no mortgage number",
                       188,
                       "15/09/2006",
                       {"INSERT INTO TAXE (NUM, NTAXE) VALUES (1, 'N1')",
                        "INSERT INTO LIGNES_TAXE (NUMJTX, CPT, NUMFAC, DATEKVB) VALUES (1, '44220000', 'F1', #07/01/2006#)",
                        "INSERT INTO LIGNES_TAXE (NUMJTX, CPT, NUMFAC) VALUES (1, '4422000Y', 'F1')"},
                       "SELECT COUNT(*) FROM TAXE",
                       "1"},
        EmptyFieldCase{"227: a transfer with a transaction type and no label",
                       227,
                       "15/06/2010",
                       {"INSERT INTO VIREMENTS (NUM, NOMAO) VALUES (1, 'VRT_PUB_X')"},
                       "SELECT CDANA FROM VIREMENTS WHERE NUM=1",
                       "HY"},
        EmptyFieldCase{"278: a party without first address line",
                       278,
                       "15/06/2014",
                       {"INSERT INTO INTERV (NUM) VALUES (1)",
                        "INSERT INTO INTERV (NUM, ADR1) VALUES (2, 'LA POSTE - CAV')"},
                       "SELECT BQ_TYPEIBAN FROM INTERV WHERE NUM=2",
                       "CAV"}));

TEST_F(UpgradeStepRowsTest, Step81GivesTheChequesTheirJournalWhereTheFieldWasMissing)
{
    OpenStepDb(80, QStringLiteral("15/06/2001"));
    // The database opened at version 80 already has JL, so it is deleted to reach the branch where
    // the step has to add it. The cheque is inserted afterwards and starts without a journal.
    kvb::MainDb().TableDefs()[QStringLiteral("CHEQUE")].Fields().Delete(QStringLiteral("JL"));
    Exec("INSERT INTO CHEQUE (NUM) VALUES (1)");
    kvb::WritePref(kvb::Pref(65), QStringLiteral("12"));
    kvb::WritePref(kvb::Pref(161), QStringLiteral("7"));
    EXPECT_EQ(RunStep(81), QString());
    // The journal comes from parameter 65 (12), and parameter 161, which held 7, reads as empty
    // afterwards.
    EXPECT_EQ(Value("SELECT JL FROM CHEQUE WHERE NUM=1"), QStringLiteral("12"));
    EXPECT_EQ(Value("SELECT PREF FROM PREF WHERE NUM=161"), QString());
}

// Counterpart of the test above, with JL left in place. The cheque keeps 5 although parameter 65
// holds 12, and parameter 161 keeps its 7: both the filling and the clearing depend on the field
// having been missing.
TEST_F(UpgradeStepRowsTest, Step81LeavesTheJournalOfChequesThatHadIt)
{
    OpenStepDb(80, QStringLiteral("15/06/2001"));
    Exec("INSERT INTO CHEQUE (NUM, JL) VALUES (1, 5)");
    kvb::WritePref(kvb::Pref(65), QStringLiteral("12"));
    kvb::WritePref(kvb::Pref(161), QStringLiteral("7"));
    EXPECT_EQ(RunStep(81), QString());
    EXPECT_EQ(Value("SELECT JL FROM CHEQUE WHERE NUM=1"), QStringLiteral("5"));
    EXPECT_EQ(Value("SELECT PREF FROM PREF WHERE NUM=161"), QStringLiteral("7"));
}

TEST_F(UpgradeStepRowsTest, Step54MakesTheBankStatementTableADatabaseLacks)
{
    OpenStepDb(53, QStringLiteral("15/06/2000"));
    // The opened database has the table already, so it is dropped to make the step create it.
    kvb::MainDb().Execute("DROP TABLE RELEVE");
    EXPECT_EQ(RunStep(54), QString());
    const platform::db::TableDef statements = kvb::MainDb().TableDefs().Find(QStringLiteral("RELEVE"));
    // Fatal on purpose: the field checks below need a table to look into.
    ASSERT_FALSE(statements.isNothing());
    for (const char* field : {"COMPTE", "DATE", "ENREG", "DATEVAL", "CODOP", "LIBELLE", "PIECE", "MONTANT", "DTRELEVE", "POINTE"})
        EXPECT_TRUE(statements.Fields().Contains(QString::fromLatin1(field))) << field;
    EXPECT_FALSE(statements.Fields().Contains(u"NUMCDC"));
    // Eight of the ten fields are left out, so the insert also shows that none of them is
    // required.
    Exec("INSERT INTO RELEVE (COMPTE, MONTANT) VALUES ('00012345678', 10)");
    EXPECT_EQ(Value("SELECT MONTANT FROM RELEVE"), QStringLiteral("10"));
}

// A step whose passage stops at its first failure, run on a database that already holds that
// passage's structure (its recorded version lost one step): it ends unrecorded and leaves the
// office's values alone, while its passages that ignore errors stay.
struct StructureThereCase {
    const char* what;
    qint32 step;
    const char* accountingDate;
    std::vector<std::pair<int, const char*>> prefs; // the office's values the step must not touch
    std::vector<const char*> rows;
    // Pairs of a query and the text its value must have after the failed step.
    std::vector<std::pair<const char*, const char*>> checks;
};

void PrintTo(const StructureThereCase& c, std::ostream* os) { *os << c.what; }

class StructureThereCases : public UpgradeStepRowsTest, public ::testing::WithParamInterface<StructureThereCase> {};

// The database is opened at the step's own version, so its structure is there, and only then is
// the recorded version set back. For step 24 that means structure of 24 with PREF row 46 at "23",
// which must still be "23" after the failure.
TEST_P(StructureThereCases, TheStepStopsUnrecordedAndKeepsTheOfficesValues)
{
    const StructureThereCase& c = GetParam();
    OpenStepDb(c.step, QString::fromLatin1(c.accountingDate));
    // Without this the row would not hold the lower number, and the check after the run could not
    // show that the step stopped unrecorded.
    kvb::WritePref(kvb::Pref(46), QString::number(c.step - 1));
    for (const auto& [num, value] : c.prefs)
        kvb::WritePref(kvb::Pref(num), QString::fromUtf8(value));
    for (const char* row : c.rows)
        Exec(row);
    // Any error will do here; which one is left open, since the checks that follow look at what
    // the step left behind.
    EXPECT_NE(RunStep(c.step), QString());
    EXPECT_EQ(Value("SELECT PREF FROM PREF WHERE NUM=46"), QString::number(c.step - 1));
    for (const auto& [sql, expected] : c.checks)
        EXPECT_EQ(Value(QString::fromUtf8(sql)), QString::fromUtf8(expected)) << sql;
}

// The counts catch a step that goes on past its failure: in case 86 the one category inserted must
// stay the only one, and in case 35 no row for parameter 93 may appear. Case 24 sets parameter 69
// to a value of the office's own and expects it back unchanged.
INSTANTIATE_TEST_SUITE_P(
    Steps, StructureThereCases,
    ::testing::Values(
        StructureThereCase{"24: the rent tables there, the rent parameters kept",
                           24,
                           "15/06/1999",
                           {{69, "706999"}},
                           {"INSERT INTO CB_TYPEIMMEUBLE (ORDRE, LIB) VALUES (1, 'Villa')",
                            "INSERT INTO LIGNES_TAXE (NUM) VALUES (1)"},
                           {{"SELECT PREF FROM PREF WHERE NUM=69", "706999"},
                            {"SELECT COUNT(*) FROM CB_TYPEIMMEUBLE", "1"},
                            {"SELECT PASREPORT FROM LIGNES_TAXE WHERE NUM=1", "0"}}},
        StructureThereCase{"35: the transfers table there, parameter 93 not written",
                           35,
                           "15/06/1999",
                           {},
                           {},
                           {{"SELECT COUNT(*) FROM PREF WHERE NUM=93", "0"}}},
        StructureThereCase{"86: the categories there, not listed twice",
                           86,
                           "15/06/2001",
                           {},
                           {"INSERT INTO CATTIERS (LIB) VALUES ('Fournisseur')"},
                           {{"SELECT COUNT(*) FROM CATTIERS", "1"}}}));

// The memos whose steps make them with zero length allowed take an empty text.
TEST_F(UpgradeStepRowsTest, TheMemosTheirStepsMakeTakeAnEmptyText)
{
    // No step runs in this test: the memos are those of a database opened at 300, above the
    // highest step named beside them (297).
    OpenStepDb(300, QStringLiteral("15/06/2012"));
    WriteEmpty("TIERS", {"DIVERS", "MANDAT"});          // steps 12, 86
    WriteEmpty("BAIL", {"MEMO1"});                      // 28
    WriteEmpty("LOT", {"MEMO1"});                       // 28
    WriteEmpty("LCR", {"VENTIL"});                      // 70
    WriteEmpty("FACTDIF", {"VIR", "LC", "REM"});        // 86
    WriteEmpty("MODELE", {"DATA"});                     // 127
    WriteEmpty("TAXE", {"REM"});                        // 140
    WriteEmpty("VIREMENTS", {"LIB", "AO", "AOTXT"});    // 162
    WriteEmpty("LCRI", {"DUPLI"});                      // 162
    WriteEmpty("USERHISTO", {"LIB"});                   // 169, 176
    WriteEmpty("TACHES", {"NOTES"});                    // 241
    WriteEmpty("RADAR", {"TXT"});                       // 248
    WriteEmpty("IFU_IMPOT", {"INTERV_TXT"});            // 296
    WriteEmpty("INTERV", {"IFU_ERRTXT"});               // 297
}

// The memos of steps 37, 123 and 124 take an empty text, as those steps make them.
TEST_F(UpgradeStepRowsTest, TheMemosOfTheLeaseAndLotStepsTakeAnEmptyText)
{
    OpenStepDb(36, QStringLiteral("15/06/2000"));
    EXPECT_EQ(RunStep(37), QString());
    WriteEmpty("BAIL", {"MEMO2"});
    // The first database is closed before the second is opened, under a file name of its own,
    // because the helpers work on one main database at a time.
    kvb::CloseMainDb();
    OpenStepDb(122, QStringLiteral("15/06/2004"), QStringLiteral("data/V122.MDB"));
    // Both steps run on the same database in chain order, and the memos are tried only after the
    // second.
    EXPECT_EQ(RunStep(123), QString());
    EXPECT_EQ(RunStep(124), QString());
    WriteEmpty("LOT", {"CHAUTREDET", "DESC1", "DESC2", "DESC3", "DESC4", "MEMO2", "VISITE"});
    WriteEmpty("BAIL", {"CHAUTREDET"});
    WriteEmpty("DECLRF", {"LISTEAJUST", "LISTENUM"});
    WriteEmpty("BAILFERM", {"MEMO2"});
}

} // namespace
