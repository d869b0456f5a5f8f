// The edge cases of the steps 2 to 131: each case sets a database up at the version before its
// step, runs the chain through the step and reads one value back.
#include "tests/schema/upgrade/steps/earlychainfixture.h"

#include "core/settings/amountsettings.h"
#include "core/settings/officearea.h"

#include <QScopeGuard>

namespace {

// Runs the early upgrade steps one case at a time from a table: the database is brought to the
// version before the step, the setup statements are executed, the chain runs through the step, and
// one query gives the text to compare. A row of the table is thus a whole test, and the
// parameterised body holds the shared order of actions. Two tests at the end stand apart from the
// table, because they need a step run twice or settings kept outside the database.
struct EarlyStepCase {
    // Becomes the last part of the test's name, so it has to be unique in the table and made of
    // letters, digits and underscores, as GoogleTest demands.
    const char* name;
    // Fixes both ends of the run: the setup meets the database at step - 1, and the table given to
    // the chain ends at this number. A case for step 7 is therefore set up on version 6.
    qint32 step;
    // The text is cut at each semicolon without regard to quotes, so a value inside a statement
    // must not contain one. Adjacent literals are joined by the compiler, which is why a literal
    // that ends a statement before another one carries the semicolon itself.
    const char* setup; // statements separated by ";", run at step - 1
    // The first column of the first row is what gets compared, so a case that looks at several
    // values joins them with &. Values of different tables come from subqueries, often over the
    // single row PREF WHERE NUM=2. Some amounts are multiplied by ten to read as whole numbers:
    // 20.6 reads 206, with no decimal sign in the text.
    const char* check; // a query of one value
    // Compared as text, so the form counts: an amount of 152.45 reads 152,45, with a comma. An
    // empty text here would also match a query that returns no row, so checks that expect an empty
    // value put brackets or bars around it, as in [].
    const char* expected;
    // Null unless given; in the table the Step69 case supplies one, because its value holds line
    // breaks and a repeated character that are easier to bind as a parameter.
    void (*prepare)() = nullptr; // what a statement cannot say, run after setup
};

// GoogleTest finds this function by argument-dependent lookup, so it has to stay in the namespace
// of the struct. Without it a failing case would be shown as the raw bytes of the struct, mostly
// pointers, which say nothing about which case failed.
void PrintTo(const EarlyStepCase& c, std::ostream* os) { *os << c.name; }

// EarlyChainTest brings the database and the chain, WithParamInterface brings GetParam. The class
// adds nothing of its own, so the cases differ by their table row alone.
class EarlyStepCases : public kvbtest::EarlyChainTest, public ::testing::WithParamInterface<EarlyStepCase> {};

// The order matters: the setup has to come after the earlier steps, which make the tables and
// fields it fills, and before the step under test, which is to meet those rows.
TEST_P(EarlyStepCases, LeaveWhatTheStepSays)
{
    const EarlyStepCase& c = GetParam();
    // The statements below go through the main database, so it has to be open when this returns,
    // at the version just before the step.
    RunTo(c.step - 1);
    // Empty parts are skipped, so an empty setup executes nothing; otherwise splitting an empty
    // text would give one empty statement to execute.
    for (const QString& sql : QString::fromUtf8(c.setup).split(u';', Qt::SkipEmptyParts))
        kvb::MainDb().Execute(sql);
    // Comes after the statements, so it can rely on the rows they inserted.
    if (c.prepare)
        c.prepare();
    // StepMissing is the good outcome here: the table ends at the case's step, and the chain stops
    // because it finds no next one. Any other outcome means that it ended for another reason.
    EXPECT_EQ(RunChain(StepsUpTo(c.step), c.step), kvb::UpgradeOutcome::StepMissing);
    // Confirms that the chain got as far as the step itself, since an earlier halt could leave the
    // expected value in place by chance.
    EXPECT_EQ(StoredVersion(), QString::number(c.step));

    // Opens the file again by its path instead of using the main database, so the check reads what
    // the run left on disk.
    platform::db::Database db = platform::db::Database::Open(dbPath);
    platform::db::Recordset rs = db.OpenRecordset(QString::fromUtf8(c.check), platform::db::dbOpenSnapshot);
    // A query without rows is read as an empty text instead of asking for the value of a row that
    // is not there. The log of the upgrade is added to the message, since a step's own errors are
    // the likeliest explanation of a wrong value.
    EXPECT_EQ(rs.Eof() ? QString() : platform::CStr(rs.Value(0)), QString::fromUtf8(c.expected)) << qPrintable(LogText());
    // The recordset is closed before the database it was opened on.
    rs.Close();
    db.Close();
}

// An opposition of three lines, the middle one empty, the last one of 60 characters.
void earlychaincasesOppositions()
{
    // The text is bound as a parameter, so its line breaks reach the field as they are. It gives
    // step 69 three things to handle: SAISIE is short and kept whole, the empty line makes no row,
    // and the 60 characters are cut to 50. Hence the expected 2 50, two rows with a longest text
    // of 50.
    kvb::MainDb().Execute(QStringLiteral("INSERT INTO CPT (NUM, NCPT, OPP) VALUES (1, '4110001', ?)"),
                          {QStringLiteral("SAISIE\r\n\r\n") + QString(60, u'X')});
}

// Neighbouring cases often differ in one value, to show where a step's condition turns. In
// Step27KeptLines just the first of four lines is changed, from 7 to 70, so the sum is 70 + 7 + 7
// + 7 = 91. In the Step58 cases an unpaid 20.6 comes down to 19.6, read as 196, while a paid one
// keeps 206 and gains a second line of -10, that is -1.0. To add a case, append a row with a new
// name; no other code has to change.
const EarlyStepCase earlychaincasesCases[] = {
    // The date of the first entry, else the accounting date.
    {"Step7FirstEntryDate", 7,
     "INSERT INTO ECR (NOECR, [DATE]) VALUES (2, #04/20/2000#);INSERT INTO ECR (NOECR, [DATE]) VALUES (1, #03/15/2000#)",
     "SELECT PREF FROM PREF WHERE NUM=58", "15/03/2000"},
    {"Step7NoEntry", 7, "", "SELECT PREF FROM PREF WHERE NUM=58", "01/01/2000"},
    {"Step17FiftyUsers", 17, "",
     "SELECT COUNT(*) & ' ' & MIN(USERNUMBER) & ' ' & MAX(USERNUMBER) & ' ' & SUM(COUNTECR) FROM [USER] WHERE USERNAME=''",
     "50 1 50 0"},
    // Labels of carried-forward lines only where they are empty.
    {"Step26LabelsOnlyWhenEmpty", 26,
     "INSERT INTO CPT (NUM, NCPT, CLASSE) VALUES (1, '435000', '');"
     "INSERT INTO ECR (NUMCPT, [DATE], LIBELLE) VALUES (1, #02/01/2000#, '');"
     "INSERT INTO ECR (NUMCPT, [DATE], LIBELLE) VALUES (1, #02/01/2000#, 'GARDE')",
     "SELECT MIN(LIBELLE) & '|' & MAX(LIBELLE) FROM ECR", "GARDE|REPORT DU 01/02/2000"},
    // Only the plain tenant line after 37005 is pointed at its lot.
    {"Step27KeptLines", 27,
     "INSERT INTO CPT (NUM, NCPT, CLASSE) VALUES (1, '4112001', '4112');"
     "INSERT INTO BAIL_LOT (NUM, NUMBAIL, NUMLOT) VALUES (7, 1, 70);"
     "INSERT INTO ECR (NUM, NUMCPT, NUMLF, PIECE, CODELF) VALUES (37005, 1, 7, '', '');"
     "INSERT INTO ECR (NUM, NUMCPT, NUMLF, PIECE, CODELF) VALUES (37006, 1, 7, 'F12', '');"
     "INSERT INTO ECR (NUM, NUMCPT, NUMLF, PIECE, CODELF) VALUES (37007, 1, 7, '', 'DULO01');"
     "INSERT INTO ECR (NUM, NUMCPT, NUMLF, PIECE, CODELF) VALUES (37008, 1, 7, '', 'L01')",
     "SELECT SUM(NUMLF) FROM ECR", "91"},
    {"Step29NoCallsNothingDue", 29, "INSERT INTO BAIL (NUM, TOTECH) VALUES (1, 5)", "SELECT TOTECH FROM BAIL", "0"},
    // Every lease takes its rent total (the fixture's routine gives 1000 + NUM).
    {"Step29RentTotal", 29, "INSERT INTO BAIL (NUM, TOTECH) VALUES (1, 5)", "SELECT TOTNORMAL FROM BAIL", "1001"},
    {"Step30RentTotal", 30, "INSERT INTO BAIL (NUM) VALUES (2)", "SELECT TOTNORMAL FROM BAIL", "1002"},
    // The next revision and the call after DTAPPEL: a quarterly lease in advance, three-yearly revision.
    {"Step32NextDatesInAdvance", 32,
     "INSERT INTO BAIL (NUM, NOBAIL, PERIODICITE, TERME, DTENTREE, DTAPPEL, DTINDEX, TYPEBAIL) "
     "VALUES (1, 'B1', 1, 1, #01/01/2000#, #04/01/2000#, #01/01/2000#, 2)",
     "SELECT FORMAT(DTNEXTAPPEL, 'dd/mm/yyyy') & ' ' & FORMAT(DTNEXTINDEX, 'dd/mm/yyyy') FROM BAIL",
     "01/07/2000 01/01/2003"},
    {"Step32NextDatesInArrears", 32,
     "INSERT INTO BAIL (NUM, NOBAIL, PERIODICITE, TERME, DTENTREE, DTAPPEL, DTINDEX, TYPEBAIL) "
     "VALUES (1, 'B1', 0, 0, #03/15/2000#, #03/31/2000#, #03/15/2000#, 0)",
     "SELECT FORMAT(DTNEXTAPPEL, 'dd/mm/yyyy') & ' ' & FORMAT(DTNEXTINDEX, 'dd/mm/yyyy') FROM BAIL",
     "30/04/2000 15/03/2001"},
    {"Step32PeriodicityWithoutMonthsKeepsItsDate", 32,
     "INSERT INTO BAIL (NUM, NOBAIL, PERIODICITE, TERME, DTENTREE, DTAPPEL, DTNEXTAPPEL, DTINDEX, TYPEBAIL) "
     "VALUES (1, 'B1', 9, 1, #01/01/2000#, #04/01/2000#, #05/05/2000#, #01/01/2000#, 0)",
     "SELECT FORMAT(DTNEXTAPPEL, 'dd/mm/yyyy') & ' ' & FORMAT(DTNEXTINDEX, 'dd/mm/yyyy') FROM BAIL",
     "05/05/2000 01/01/2001"},
    {"Step36TableAlreadyNamed", 36, "UPDATE PREF SET PREF='X' WHERE NUM=94",
     "SELECT '[' & PREF & ']' FROM PREF WHERE NUM=94", "[]"},
    {"Step41LastEntryNumberWithoutBlanks", 41, "", "SELECT '[' & PREF & ']' FROM PREF WHERE NUM=99", "[41]"},
    // The parameters an earlier version shifted come back only when parameter 95 holds a date.
    {"Step48ParameterZeroKept", 48, "UPDATE PREF SET PREF='0' WHERE NUM=95", "SELECT PREF FROM PREF WHERE NUM=98", "F*5;"},
    {"Step48ParameterOneKept", 48, "UPDATE PREF SET PREF='1' WHERE NUM=95", "SELECT PREF FROM PREF WHERE NUM=98", "F*5;"},
    {"Step48ShiftedRestored", 48, "UPDATE PREF SET PREF='01/01/1999' WHERE NUM=95", "SELECT PREF FROM PREF WHERE NUM=98",
     "F*5"},
    {"Step49OtherYearUntouched", 49,
     "UPDATE PREF SET PREF='01/01/2001' WHERE NUM=2;"
     "INSERT INTO BAIL (NUM, TYPEDB, DB) VALUES (1, 2, 5);"
     "INSERT INTO APPELS (NUM, NUMBAIL, CODE) VALUES (1, 1, 'T02')",
     "SELECT COUNT(*) & ' ' & (SELECT DB FROM BAIL) FROM APPELS", "1 5"},
    {"Step49Year2000", 49,
     "INSERT INTO BAIL (NUM, TYPEDB, DB) VALUES (1, 2, 5);"
     "INSERT INTO APPELS (NUM, NUMBAIL, CODE) VALUES (1, 1, 'T02')",
     "SELECT COUNT(*) & ' ' & (SELECT DB FROM BAIL) FROM APPELS", "0 0"},
    {"Step52Year1999Duty", 52,
     "UPDATE PREF SET PREF='01/01/1999' WHERE NUM=2;"
     "INSERT INTO LOT (NUM, TYPEDB, DB) VALUES (5, 2, 0);"
     "INSERT INTO BAIL (NUM, TYPEDB, DB) VALUES (1, 2, 0);"
     "INSERT INTO BAIL_LOT (NUMBAIL, NUMLOT) VALUES (1, 5);"
     "INSERT INTO ECR (NUMLF, CODELF) VALUES (5, 'DB01')",
     "SELECT L.TYPEDB & ' ' & L.DB*10 & ' ' & B.TYPEDB & ' ' & B.DB*10 & ' ' & (SELECT PREF FROM PREF WHERE NUM=76) "
     "FROM LOT AS L, BAIL AS B",
     "0 25 0 25 12000"},
    // Only the lease of the lot's first lease row takes the duty; a later lease of the lot keeps its own.
    {"Step52Year1999DutyFirstLeaseOfTheLot", 52,
     "UPDATE PREF SET PREF='01/01/1999' WHERE NUM=2;"
     "INSERT INTO LOT (NUM, TYPEDB, DB) VALUES (5, 2, 0);"
     "INSERT INTO BAIL (NUM, TYPEDB, DB) VALUES (1, 2, 0);"
     "INSERT INTO BAIL (NUM, TYPEDB, DB) VALUES (2, 2, 0);"
     "INSERT INTO BAIL_LOT (NUM, NUMBAIL, NUMLOT) VALUES (1, 1, 5);"
     "INSERT INTO BAIL_LOT (NUM, NUMBAIL, NUMLOT) VALUES (2, 2, 5);"
     "INSERT INTO ECR (NUMLF, CODELF) VALUES (5, 'DB01');"
     "INSERT INTO ECR (NUMLF, CODELF) VALUES (5, 'DB02')",
     "SELECT (SELECT TYPEDB & ' ' & DB*10 FROM BAIL WHERE NUM=1) & ' ' & (SELECT TYPEDB & ' ' & DB*10 FROM BAIL WHERE NUM=2) "
     "FROM LOT",
     "0 25 2 0"},
    {"Step54FarmMonthsAllJanuary", 54, "", "SELECT COUNT(*) FROM PREF WHERE NUM>=121 AND NUM<=132 AND PREF='01'", "12"},
    {"Step54ParametersTaken", 54,
     "DELETE * FROM PREF WHERE NUM=69;INSERT INTO PREF (NUM, PREF) VALUES (69, 'ABC');"
     "DELETE * FROM PREF WHERE NUM=84;INSERT INTO PREF (NUM, PREF) VALUES (84, '')",
     "SELECT (SELECT PREF FROM PREF WHERE NUM=105) & '|' & (SELECT PREF FROM PREF WHERE NUM=110) FROM PREF WHERE NUM=2",
     "ABC|"},
    {"Step55InvoicingMonth", 55,
     "INSERT INTO BAILFERM (NUM, MFACT) VALUES (1, 3);"
     "DELETE * FROM PREF WHERE NUM=113;INSERT INTO PREF (NUM, PREF) VALUES (113, '1')",
     "SELECT MOISFACT & ' ' & FACTIMPOT & ' ' & (SELECT PREF FROM PREF WHERE NUM=113) FROM BAILFERM", "03 1 0"},
    {"Step57OneRowPerRate", 57, "", "SELECT COUNT(*) FROM VARTAXE WHERE NOMVAR='TVA' AND (VALVAR='.206' OR VALVAR='.196')",
     "2"},
    // The April 2000 VAT: a paid call gets a prorata line, an unpaid one is brought down.
    {"Step58OtherYearUntouched", 58,
     "UPDATE PREF SET PREF='01/01/2001' WHERE NUM=2;"
     "INSERT INTO BAIL (NUM, NOBAIL, PERIODICITE) VALUES (1, 'B1', 1);"
     "INSERT INTO APPELS (NUM, NUMBAIL, CODE, LIB, MT) VALUES (10, 1, 'TVA04', 'TVA', 20.6)",
     "SELECT COUNT(*) & ' ' & SUM(MT*10) FROM APPELS", "1 206"},
    {"Step58UnpaidBroughtDown", 58,
     "INSERT INTO BAIL (NUM, NOBAIL, PERIODICITE) VALUES (1, 'B1', 1);"
     "INSERT INTO APPELS (NUM, NUMBAIL, CODE, LIB, MT) VALUES (10, 1, 'TVA04', 'TVA', 20.6)",
     "SELECT COUNT(*) & ' ' & SUM(MT*10) FROM APPELS", "1 196"},
    {"Step58ZeroSkipped", 58,
     "INSERT INTO BAIL (NUM, NOBAIL, PERIODICITE) VALUES (1, 'B1', 1);"
     "INSERT INTO APPELS (NUM, NUMBAIL, CODE, LIB, MT) VALUES (10, 1, 'TVA04', 'TVA', 0)",
     "SELECT COUNT(*) & ' ' & SUM(MT) FROM APPELS", "1 0"},
    {"Step58PaidGetsProrata", 58,
     "INSERT INTO CPT (NUM, NCPT, CLASSE) VALUES (1, '4111001', '4111');"
     "INSERT INTO BAIL (NUM, NOBAIL, PERIODICITE) VALUES (1, 'B1', 1);"
     "INSERT INTO APPELS (NUM, NUMBAIL, CODE, LIB, MT) VALUES (10, 1, 'TVA04', 'TVA', 20.6);"
     "INSERT INTO ECR (NUMCPT, NUMLF, MT) VALUES (1, 10, 20.6)",
     "SELECT MT*10 & ' ' & (SELECT CODE & ' ' & MT*10 FROM APPELS WHERE NUM<>10) FROM APPELS WHERE NUM=10",
     "206 TVA07 -10"},
    {"Step58UnknownPeriodicityCodedApril", 58,
     "INSERT INTO CPT (NUM, NCPT, CLASSE) VALUES (1, '4111001', '4111');"
     "INSERT INTO BAIL (NUM, NOBAIL, PERIODICITE) VALUES (1, 'B1', 9);"
     "INSERT INTO APPELS (NUM, NUMBAIL, CODE, LIB, MT) VALUES (10, 1, 'TVA04', 'TVA', 20.6);"
     "INSERT INTO ECR (NUMCPT, NUMLF, MT) VALUES (1, 10, 20.6)",
     "SELECT MT*10 & ' ' & (SELECT CODE & ' ' & MT*10 FROM APPELS WHERE NUM<>10) FROM APPELS WHERE NUM=10",
     "206 TVA04 -10"},
    {"Step58PaidWithoutLabel", 58,
     "INSERT INTO CPT (NUM, NCPT, CLASSE) VALUES (1, '4111001', '4111');"
     "INSERT INTO BAIL (NUM, NOBAIL, PERIODICITE) VALUES (1, 'B1', 1);"
     "INSERT INTO APPELS (NUM, NUMBAIL, CODE, MT) VALUES (10, 1, 'TVA04', 20.6);"
     "INSERT INTO ECR (NUMCPT, NUMLF, MT) VALUES (1, 10, 20.6)",
     "SELECT '[' & LIB & ']' FROM APPELS WHERE NUM<>10", "[PRORATA ]"},
    {"Step63HalfYearlyMonths", 63,
     "INSERT INTO BAILFERM (NUM, PERFACT, MOISFACT) VALUES (1, 1, '11');"
     "INSERT INTO BAILFERM (NUM, PERFACT, MOISFACT) VALUES (2, 1, '03/09')",
     "SELECT MIN(MOISFACT) & '|' & MAX(MOISFACT) FROM BAILFERM", "03/09|11/05"},
    {"Step69OppositionLines", 69, "", "SELECT COUNT(*) & ' ' & MAX(LEN(MOTIF)) FROM OPPO", "2 50",
     earlychaincasesOppositions},
    {"Step70EveryLinePosted", 70, "INSERT INTO ECR (NUM, MT) VALUES (1, 10)",
     "SELECT COUNT(*) & ' ' & (SELECT PREF FROM PREF WHERE NUM=149) FROM ECR WHERE AVANCE=0", "1 01/01/2000"},
    {"Step70NoCollective46", 70, "", "SELECT '[' & PREF & ']' FROM PREF WHERE NUM=143", "[]"},
    {"Step70StatGroups", 70, "", "SELECT COUNT(*) & ' ' & MIN(NUM) & ' ' & MAX(NUM) FROM STAT", "37 1 37"},
    {"Step81ChargeCodesKept", 81,
     "DELETE * FROM CODECH;INSERT INTO CODECH (CODE, LIB) VALUES ('X', 'Y');"
     "DELETE * FROM PREF WHERE NUM=165;INSERT INTO PREF (NUM, PREF) VALUES (165, 'abc')",
     "SELECT COUNT(*) & '|' & (SELECT PREF FROM PREF WHERE NUM=165) & '|' FROM CODECH", "1||"},
    {"Step82Postcode76", 82, "DELETE * FROM PREF WHERE NUM=12;INSERT INTO PREF (NUM, PREF) VALUES (12, '76000')",
     "SELECT PREF FROM PREF WHERE NUM=166", "-1"},
    {"Step82Postcode14", 82, "DELETE * FROM PREF WHERE NUM=12;INSERT INTO PREF (NUM, PREF) VALUES (12, '14000')",
     "SELECT PREF FROM PREF WHERE NUM=166", "0"},
    {"Step83KindOneUntouched", 83, "INSERT INTO BAIL (NUM, NOBAIL, TYPEDB, PERIODICITE, LOYER, DB) VALUES (1, 'B1', 1, 1, 100, 5)",
     "SELECT TYPEDB & ' ' & DB FROM BAIL", "1 5"},
    {"Step83RentAtTheThresholdKeepsItsDuty", 83,
     "INSERT INTO BAIL (NUM, NOBAIL, TYPEDB, PERIODICITE, LOYERANT, DB) VALUES (1, 'B1', 0, 1, 9000, 5)",
     "SELECT TYPEDB & ' ' & DB FROM BAIL", "0 5"},
    {"Step83SmallRentConverted", 83,
     "INSERT INTO BAIL (NUM, NOBAIL, TYPEDB, PERIODICITE, LOYERANT, DB) VALUES (1, 'B1', 0, 1, 8000, 5)",
     "SELECT TYPEDB & ' ' & DB FROM BAIL", "2 0"},
    {"Step83PeriodicityWithoutMonthsSkipped", 83,
     "INSERT INTO BAIL (NUM, NOBAIL, TYPEDB, PERIODICITE, LOYERANT, DB) VALUES (1, 'B1', 0, 9, 8000, 5)",
     "SELECT TYPEDB & ' ' & DB FROM BAIL", "0 5"},
    {"Step86Categories", 86, "INSERT INTO TIERS (NUM) VALUES (1)",
     "SELECT (SELECT NUM FROM CATTIERS WHERE LIB='Fournisseur') & ' ' & (SELECT NUM FROM CATTIERS WHERE LIB LIKE "
     "'Agence*') & ' ' & NUMCAT FROM TIERS",
     "1 2 0"},
    {"Step92MissingAccountUnchanged", 92, "INSERT INTO RBQ (NUM, CPT) VALUES (1, '4111-000123')", "SELECT CPT FROM RBQ",
     "4111-000123"},
    // Marks around the switch-over of 2002: before it 1, closings in francs 2, reopenings in euros 3.
    // Farm-invoice lines left in francs after the switch-over (01/01/2002): the invoiced base of May
    // 2001 is 6097.96 in euros (duty expected 152.45, VAT 1195.20); amounts read back with a comma.
    {"Step100NotSwitchedChangesNothing", 100,
     "DELETE * FROM PREF WHERE NUM=156;INSERT INTO PREF (NUM, PREF) VALUES (156, '');"
     "INSERT INTO FACTFERM (NUMBAIL, PERIODE, CODE, MT) VALUES (1, '200105', 'F', 6097.96);"
     "INSERT INTO FACTFERM (NUMBAIL, PERIODE, CODE, MT) VALUES (1, '200105', 'DB', 1000);"
     "INSERT INTO APPELSFERM (NUMBAIL, CODE, MT, ORI) VALUES (1, 'DB05/2001', 1000, 1)",
     "SELECT MT & ' ' & (SELECT MT FROM APPELSFERM) FROM FACTFERM WHERE CODE='DB'", "1000 1000"},
    {"Step100CfpAreaChangesNothing", 100,
     "DELETE * FROM PREF WHERE NUM=156;INSERT INTO PREF (NUM, PREF) VALUES (156, '01/01/2002');"
     "DELETE * FROM PREF WHERE NUM=12;INSERT INTO PREF (NUM, PREF) VALUES (12, '98714');"
     "INSERT INTO FACTFERM (NUMBAIL, PERIODE, CODE, MT) VALUES (1, '200105', 'F', 6097.96);"
     "INSERT INTO FACTFERM (NUMBAIL, PERIODE, CODE, MT) VALUES (1, '200105', 'DB', 1000);"
     "INSERT INTO APPELSFERM (NUMBAIL, CODE, MT, ORI) VALUES (1, 'DB05/2001', 1000, 1)",
     "SELECT MT & ' ' & (SELECT MT FROM APPELSFERM) FROM FACTFERM WHERE CODE='DB'", "1000 1000"},
    {"Step100VatWithinFiveKept", 100,
     "DELETE * FROM PREF WHERE NUM=156;INSERT INTO PREF (NUM, PREF) VALUES (156, '01/01/2002');"
     "INSERT INTO FACTFERM (NUMBAIL, PERIODE, CODE, MT) VALUES (1, '200105', 'F', 6097.96);"
     "INSERT INTO FACTFERM (NUMBAIL, PERIODE, CODE, MT) VALUES (1, '200105', 'TVA', 1200)",
     "SELECT MT FROM FACTFERM WHERE CODE='TVA'", "1200"},
    {"Step100DutyInFrancsConvertedWithItsCall", 100,
     "DELETE * FROM PREF WHERE NUM=156;INSERT INTO PREF (NUM, PREF) VALUES (156, '01/01/2002');"
     "INSERT INTO FACTFERM (NUMBAIL, PERIODE, CODE, MT) VALUES (1, '200105', 'F', 6097.96);"
     "INSERT INTO FACTFERM (NUMBAIL, PERIODE, CODE, MT) VALUES (1, '200105', 'DB', 1000);"
     "INSERT INTO APPELSFERM (NUMBAIL, CODE, MT, ORI) VALUES (1, 'DB05/2001', 1000, 1);"
     "INSERT INTO APPELSFERM (NUMBAIL, CODE, MT, ORI) VALUES (1, 'DB05/2001', 1000, 0)",
     "SELECT MT & ' ' & (SELECT SUM(MT) FROM APPELSFERM WHERE ORI=1) & ' ' & (SELECT SUM(MT) FROM APPELSFERM WHERE ORI=0) "
     "FROM FACTFERM WHERE CODE='DB'",
     "152,45 152,45 1000"},
    {"Step100TwoCallLinesLeftInFrancs", 100,
     "DELETE * FROM PREF WHERE NUM=156;INSERT INTO PREF (NUM, PREF) VALUES (156, '01/01/2002');"
     "INSERT INTO FACTFERM (NUMBAIL, PERIODE, CODE, MT) VALUES (1, '200105', 'F', 6097.96);"
     "INSERT INTO FACTFERM (NUMBAIL, PERIODE, CODE, MT) VALUES (1, '200105', 'DB', 1000);"
     "INSERT INTO APPELSFERM (NUMBAIL, CODE, MT, ORI) VALUES (1, 'DB05/2001', 1000, 1);"
     "INSERT INTO APPELSFERM (NUMBAIL, CODE, MT, ORI) VALUES (1, 'DB05/2001', 500, 1)",
     "SELECT MT & ' ' & (SELECT SUM(MT) FROM APPELSFERM) FROM FACTFERM WHERE CODE='DB'", "152,45 1500"},
    // Every VAT row is taken whatever its period; duty rows only before the switch-over month.
    {"Step100VatAfterTheSwitchTakenDutyNot", 100,
     "DELETE * FROM PREF WHERE NUM=156;INSERT INTO PREF (NUM, PREF) VALUES (156, '01/01/2002');"
     "INSERT INTO FACTFERM (NUMBAIL, PERIODE, CODE, MT) VALUES (1, '200203', 'F', 6097.96);"
     "INSERT INTO FACTFERM (NUMBAIL, PERIODE, CODE, MT) VALUES (1, '200203', 'TVA', 7840);"
     "INSERT INTO FACTFERM (NUMBAIL, PERIODE, CODE, MT) VALUES (1, '200203', 'DB', 1000)",
     "SELECT MT & ' ' & (SELECT MT FROM FACTFERM WHERE CODE='DB') FROM FACTFERM WHERE CODE='TVA'", "1195,2 1000"},
    {"Step113CurrencyMarks", 113,
     "UPDATE PREF SET PREF='31/12/2002' WHERE NUM=2;"
     "DELETE * FROM PREF WHERE NUM=156;INSERT INTO PREF (NUM, PREF) VALUES (156, '01/01/2002');"
     "INSERT INTO ECR (NUM, [DATE], LIBELLE, DEV) VALUES (1, #12/31/2001#, 'X', NULL);"
     "INSERT INTO ECR (NUM, [DATE], LIBELLE, DEV) VALUES (2, #01/05/2002#, 'SOLDE CREDITEUR EN EUROS', 0);"
     "INSERT INTO ECR (NUM, [DATE], LIBELLE, DEV) VALUES (3, #01/05/2002#, 'REPRISE SOLDE DEBITEUR EN EUROS', 0)",
     "SELECT (SELECT DEV FROM ECR WHERE NUM=1) & (SELECT DEV FROM ECR WHERE NUM=2) & (SELECT DEV FROM ECR WHERE NUM=3) "
     "FROM PREF WHERE NUM=2",
     "123"},
    {"Step113Year2003Untouched", 113,
     "UPDATE PREF SET PREF='31/12/2003' WHERE NUM=2;"
     "DELETE * FROM PREF WHERE NUM=156;INSERT INTO PREF (NUM, PREF) VALUES (156, '01/01/2002');"
     "INSERT INTO ECR (NUM, [DATE], LIBELLE, DEV) VALUES (1, #12/31/2001#, 'X', NULL);"
     "INSERT INTO ECR (NUM, [DATE], LIBELLE, DEV) VALUES (2, #01/05/2002#, 'SOLDE CREDITEUR EN EUROS', 0)",
     "SELECT '[' & (SELECT DEV FROM ECR WHERE NUM=1) & (SELECT DEV FROM ECR WHERE NUM=2) & ']' FROM PREF WHERE NUM=2",
     "[0]"},
    {"Step123DutyAndDueDay", 123,
     "INSERT INTO BAIL (NUM, DTFIN, EXIGIBLE) VALUES (1, #12/31/2099#, '29');"
     "INSERT INTO BAIL (NUM, DTFIN, EXIGIBLE) VALUES (2, #01/01/2000#, '5')",
     "SELECT (SELECT DGETUDE & '/' & EXIGIBLE FROM BAIL WHERE NUM=1) & ' ' & "
     "(SELECT DGETUDE & '/' & EXIGIBLE FROM BAIL WHERE NUM=2) FROM PREF WHERE NUM=2",
     "1/ 0/5"},
    {"Step123IncomeKindsInFiveLines", 123, "", "SELECT PREF FROM PREF WHERE NUM=187",
     "Loyer\r\nIndemn. occ.\r\nRente\r\nInt\u00e9r\u00eats\r\nPart s/prix de vente"},
    {"Step124PreviousValuesNought", 124,
     "INSERT INTO BAILFERM (NUM) VALUES (1);INSERT INTO PARCELLE (NUM) VALUES (1)",
     "SELECT (SELECT ANCQTDEN1+ANCQTDEN2+ANCQTDEN3+ANCQTDEN4+ANCQTDEN5+ANCQTDEN6 FROM BAILFERM) & ' ' & "
     "(SELECT REVENU+REMEMB+ASSAIN FROM PARCELLE) FROM PREF WHERE NUM=2",
     "0 0"},
    {"Step120PervalNumber", 120,
     "INSERT INTO CPT (NCPT, LIB) VALUES ('401111', 'A');INSERT INTO CPT (NCPT, LIB) VALUES ('401112', 'B');"
     "INSERT INTO CPT (NCPT, LIB) VALUES ('401110', 'PERVAL MIN');"
     "DELETE * FROM PREF WHERE NUM=258;INSERT INTO PREF (NUM, PREF) VALUES (258, '150')",
     "SELECT NCPT & ' ' & (SELECT PREF FROM PREF WHERE NUM=258) FROM CPT WHERE LIB='PERVAL MIN'", "401113 90"},
    {"Step120RateUnder90Kept", 120, "DELETE * FROM PREF WHERE NUM=258;INSERT INTO PREF (NUM, PREF) VALUES (258, '85')",
     "SELECT PREF FROM PREF WHERE NUM=258", "85"},
};

// The generator takes the name from the row, which gives tests such as
// Steps/EarlyStepCases.LeaveWhatTheStepSays/Step7NoEntry. By default they would be numbered, and
// adding a row in the middle would shift the numbers of those after it.
INSTANTIATE_TEST_SUITE_P(Steps, EarlyStepCases, ::testing::ValuesIn(earlychaincasesCases),
                         [](const ::testing::TestParamInfo<EarlyStepCase>& info) { return std::string(info.param.name); });

using kvbtest::EarlyChainTest;

// Each account's rows are deleted before its opposition is cut again: a second run adds none.
TEST_F(EarlyChainTest, Step69RunTwiceGivesTheSameRows)
{
    // Stops just before the step, so the opposition can be inserted in the form that step 69 is to
    // cut up.
    RunTo(68);
    earlychaincasesOppositions();
    RunTo(69);
    // NUM sets the order but is not selected. The second run deletes and makes the rows again, so
    // they may get other numbers without failing the comparison.
    const QString rows = QStringLiteral("SELECT NUMCPT, MOTIF FROM OPPO ORDER BY NUM");
    // Kept for the comparison after the second run; the columns of a row are joined with a bar.
    const QStringList first = kvbtest::EarlyChainRows(kvb::MainDb(), rows);
    // Checked here as well, since two runs that both gave nothing would also be equal. The empty
    // line of the opposition leaves no row between the two.
    EXPECT_EQ(first, QStringList({QStringLiteral("1|SAISIE"), QStringLiteral("1|") + QString(50, u'X')}));

    // The chain starts from the recorded version, so step 69 is taken again only once the database
    // says 68. The rows made by the first run are still there, which is the point of the test.
    kvb::RecordDbVersion(68);
    RunTo(69);
    // The version was put back to 68, so 69 here proves that the step did run a second time.
    EXPECT_EQ(StoredVersion(), QStringLiteral("69"));
    // If the old rows were not deleted first, the list would hold four entries instead of two.
    EXPECT_EQ(kvbtest::EarlyChainRows(kvb::MainDb(), rows), first);
}

} // namespace

// The steps run before the opening loads the year's settings: the chain itself gives them the
// amount format of the office's area, without decimals in the CFP area.
TEST_F(EarlyChainTest, OnACfpOfficeTheStepsRoundAmountsToWholeFrancs)
{
    // Step 29 computes the amounts due, so the office and its data have to be in place at version
    // 28.
    RunTo(28);
    // Deleting before inserting leaves exactly one parameter 12, whether or not the database
    // already had it; an UPDATE would change nothing if the row were absent.
    kvb::MainDb().Execute(QStringLiteral("DELETE * FROM PREF WHERE NUM=12"));
    // This postcode puts the office in the CFP area. It is written to the database and no setting
    // is touched here, so the chain has to read it and choose the amount format itself.
    kvb::MainDb().Execute(QStringLiteral("INSERT INTO PREF (NUM, PREF) VALUES (12, '98800')"));
    kvb::MainDb().Execute(QStringLiteral("INSERT INTO BAIL (NUM) VALUES (1)"));
    // The 0.4 is what tells the formats apart: it disappears when amounts have no decimals and
    // would remain in the total otherwise.
    kvb::MainDb().Execute(QStringLiteral("INSERT INTO APPELS (NUMBAIL, MT) VALUES (1, 100.4)"));
    // The other tests expect the formats of metropolitan France.
    const auto restore = qScopeGuard([] {
        // Runs when the test ends, even by an early return. The postcode and the formats are
        // settings of the program, not of the database, and would otherwise pass to the next test.
        kvb::SetOfficePostcode(QString());
        kvb::SetAmountFormatsForArea(false);
    });
    // The chain is what sets the format, so the step has to run through it and not by a direct
    // call.
    RunTo(29);
    // The lease's total is the sum of its calls, here the single 100.4 rounded to 100.
    EXPECT_EQ(kvbtest::EarlyChainRows(kvb::MainDb(), QStringLiteral("SELECT TOTECH FROM BAIL")), QStringList{QStringLiteral("100")});
}
