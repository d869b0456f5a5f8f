// The repairs of the early steps made for one office run only when parameter 1 names an office
// listed for the step, and leave every other office's data alone.
#include "tests/schema/upgrade/steps/earlychainfixture.h"

#include "schema/upgrade/chain/upgradestepkit.h"

namespace {

// Each case runs through the upgrade chain twice, once with a name listed for its step and once
// with an empty list. The test brings a database to the version before the step, writes the office
// name in parameter 1, runs the case's setup and sets the names and texts. It then runs the chain
// up to the step and compares one queried value with the text expected for that run. Names and
// texts are kept per step outside the fixture, so the teardown must empty them again.
struct OfficeRepairCase {
    const char* name;
    qint32 step;
    const char* setup; // run at step - 1
    const char* check; // a query of one value
    const char* repaired;
    // The value expected when no name is listed, which is not always the value set up. Step 93
    // starts from PROP_MODE 0, and the unlisted run ends at 1 while the listed one keeps 0; step
    // 124 works the same way with parameter 193.
    const char* untouched;
    // Cases that stop after the untouched value get this default, a part of the office's name. The
    // cases that need the whole name to match give it in full.
    const char* listedAs = "DUPONT"; // the name listed: contained in the office's, or equal to it
    // "ANCIEN*|NOUVEAU" gives step 43 two texts; the empty default gives an empty list, not a list
    // holding one empty text.
    const char* texts = "";          // what the repair needs beyond the name, separated by "|"
    const char* message = nullptr;   // the repair's message, when listed
};

constexpr const char* officerepairsOffice = "SCP DUPONT ET MARTIN";

// GoogleTest finds this by argument-dependent lookup, so a failing case is shown by its name
// instead of as raw bytes.
void PrintTo(const OfficeRepairCase& c, std::ostream* os) { *os << c.name; }

// The bool of the pair says whether the office is listed for the run.
class OfficeRepairs : public kvbtest::EarlyChainTest,
                      public ::testing::WithParamInterface<std::tuple<OfficeRepairCase, bool>> {
protected:
    void TearDown() override
    {
        // The lists would outlive the test and reach the next one that runs the same step in this
        // process, so both are emptied whatever the case had set.
        kvb::SetOfficeRepairNames(std::get<0>(GetParam()).step, {});
        kvb::SetOfficeRepairTexts(std::get<0>(GetParam()).step, {});
        EarlyChainTest::TearDown();
    }
};

TEST_P(OfficeRepairs, RunOnlyForTheOfficesListed)
{
    const auto& [c, listed] = GetParam();
    RunTo(c.step - 1);
    // Written once the earlier steps have run and before the tested one, which compares this name
    // with its list.
    kvb::WritePref(kvb::Pref(1), QString::fromUtf8(officerepairsOffice));
    // The setup is cut at each semicolon, so no statement may hold one inside a text value. The
    // empty setup of step 35 runs nothing.
    for (const QString& sql : QString::fromUtf8(c.setup).split(u';', Qt::SkipEmptyParts))
        kvb::MainDb().Execute(sql);
    kvb::SetOfficeRepairNames(c.step, listed ? QStringList{QString::fromUtf8(c.listedAs)} : QStringList{});
    // Set in both runs, so that the listed name is the only difference between them.
    kvb::SetOfficeRepairTexts(c.step, QString::fromUtf8(c.texts).split(u'|', Qt::SkipEmptyParts));

    // A repair's message is expected only when the office is listed; the unlisted run must show
    // none.
    const QStringList messages = listed && c.message ? QStringList{QString::fromUtf8(c.message)} : QStringList{};
    // The chain is given no step after the tested one, so the good outcome is StepMissing, not
    // Upgraded. That outcome also comes when the last step did not complete, which is why the
    // stored version is checked at the end.
    EXPECT_EQ(RunChain(StepsUpTo(c.step), c.step, messages), kvb::UpgradeOutcome::StepMissing);

    platform::db::Database db = platform::db::Database::Open(dbPath);
    platform::db::Recordset rs = db.OpenRecordset(QString::fromUtf8(c.check), platform::db::dbOpenSnapshot);
    // Numbers and dates are compared as text, so the expected strings must match the query's
    // formatting to the space.
    EXPECT_EQ(platform::CStr(rs.Value(0)), QString::fromUtf8(listed ? c.repaired : c.untouched));
    rs.Close();
    db.Close();
    EXPECT_EQ(StoredVersion(), QString::number(c.step));
}

// In step 50 the query multiplies by 10, so 12.6 reads 126 and the rounded 13 reads 130; the two
// accounts together go from 252 to 260. In step 109 the lines with ORI=1 first sum to 10 + 5 = 15,
// and 25 is 20 + 5, the F1 line of ORI 2 having taken the place of the other. In step 55 the
// unlisted text "0  " ends with two spaces, because the count is zero and both minimums are Null.
const OfficeRepairCase officerepairsCases[] = {
    {"Step30DeductionRate", 30, "INSERT INTO LOT (NUM, DEDFISC) VALUES (1, 0)", "SELECT DEDFISC FROM LOT", "14", "0"},
    {"Step31ShiftedNotices", 31,
     "INSERT INTO CPT (NUM, NCPT, CLASSE) VALUES (1, '4112001', '4112');"
     "INSERT INTO BAIL (NUM, NUMLOC, EXIGIBLE, DTENTREE) VALUES (1, 1, '15', #03/01/1999#)",
     "SELECT AVISDECALE & ' ' & FORMAT(DTENTREE, 'dd/mm/yyyy') FROM BAIL", "1 15/03/1999", "0 01/03/1999"},
    {"Step35Transfers", 35, "", "SELECT PREF FROM PREF WHERE NUM=93", "1", "0"},
    {"Step40FeeGroups", 40,
     "INSERT INTO TAXE (NUM) VALUES (1);"
     "INSERT INTO LIGNES_TAXE (NUMJTX, NUMFAC, UNIQUE_ID, CPT) VALUES (1, '', 5, '70611');"
     "INSERT INTO LIGNES_TAXE (NUMJTX, NUMFAC, UNIQUE_ID, CPT) VALUES (1, '', 5, '41100');"
     "INSERT INTO LIGNES_TAXE (NUMJTX, NUMFAC, UNIQUE_ID, CPT) VALUES (1, 'F1', 5, '41100')",
     "SELECT SUM(UNIQUE_ID) FROM LIGNES_TAXE WHERE CPT='41100'", "206", "10"},
    {"Step43AccountRenamed", 43, "INSERT INTO CPT (NUM, NCPT, LIB) VALUES (1, '411000', 'ANCIEN COMPTE')",
     "SELECT NCPT & LIB FROM CPT WHERE NUM=1", "002005NOUVEAU", "411000ANCIEN COMPTE", "DUPONT", "ANCIEN*|NOUVEAU"},
    {"Step44MergedLots", 44,
     "INSERT INTO CPT (NUM, NCPT, CLASSE) VALUES (1, '4112001', '4112');"
     "INSERT INTO ECR (NUMCPT, NUMLF, MT) VALUES (1, 120, 10)",
     "SELECT NUMLF FROM ECR", "59", "120"},
    {"Step50WholeUnits", 50,
     "INSERT INTO LIGNES_TAXE (NUMJTX, MT) VALUES (1, 12.6);"
     "INSERT INTO CPT (NUM, NCPT, CLASSE, TYPE, DEBIT, CREDIT) VALUES (1, '4110001', '', 0, 0, 12.6);"
     "INSERT INTO CPT (NUM, NCPT, CLASSE, TYPE, DEBIT, CREDIT) VALUES (2, '5120000', '', 0, 12.6, 0);"
     "INSERT INTO ECR (NOECR, NUMCPT, MT) VALUES (1, 1, 12.6);"
     "INSERT INTO ECR (NOECR, NUMCPT, MT) VALUES (1, 2, -12.6)",
     "SELECT MT*10 & ' ' & (SELECT SUM(DEBIT+CREDIT)*10 FROM CPT) & ' ' & (SELECT PREF FROM PREF WHERE NUM=1) "
     "FROM LIGNES_TAXE",
     "130 260 SCP DUPONT", "126 252 SCP DUPONT ET MARTIN", "DUPONT", "SCP DUPONT",
     "Des corrections ont été apportées. Effectuez un diagnostic de contrôle."},
    {"Step64LeasesUpdated", 64, "INSERT INTO BAIL (NUM, NIVEAURELANCE) VALUES (1, 0)", "SELECT NIVEAURELANCE FROM BAIL", "9", "0"},
    {"Step55DutyRefund", 55,
     "INSERT INTO BAIL (NUM, NOBAIL, PERIODICITE, LOYER) VALUES (1, '1', 1, 300);"
     "INSERT INTO LOT (NUM, NUMBAIL) VALUES (1, 1);"
     "INSERT INTO BAIL_LOT (NUMBAIL, NUMLOT) VALUES (1, 1);"
     "INSERT INTO ECR (NUMLF, CODELF, MT) VALUES (1, 'DB01', 20);"
     "INSERT INTO ECR (NUMLF, CODELF, MT) VALUES (1, 'DB01', 30)",
     "SELECT COUNT(*) & ' ' & MIN(CODE) & ' ' & MIN(MT) FROM APPELS WHERE NUMBAIL=1", "1 DB04 -20", "0  ",
     "SCP DUPONT ET MARTIN"},
    {"Step56FarmIndexDates", 56, "INSERT INTO BAILFERM (NUM, PERFACT, MOISFACT) VALUES (1, 1, '03')",
     "SELECT COUNT(*) FROM BAILFERM WHERE MOISIMPOT='09' AND DTINDEX=#09/29/1999#", "1", "0", "SCP DUPONT ET MARTIN"},
    {"Step57VatRates", 57, "UPDATE PREF SET PREF='01/01/2001' WHERE NUM=2;DELETE * FROM VARTAXE WHERE NOMVAR='TVA'",
     "SELECT COUNT(*) FROM VARTAXE WHERE NOMVAR='TVA'", "2", "0", "SCP DUPONT ET MARTIN"},
    {"Step59DutyKind", 59,
     "UPDATE PREF SET PREF='01/01/2001' WHERE NUM=2;"
     "INSERT INTO BAIL (NUM, TYPEDB) VALUES (1, 0);"
     "INSERT INTO APPELS (NUMBAIL, CODE) VALUES (1, 'TVA04')",
     "SELECT TYPEDB FROM BAIL", "1", "0", "SCP DUPONT ET MARTIN"},
    {"Step93OwnerModesKept", 93,
     "INSERT INTO CPT (NUM, NCPT, CLASSE, PROP_MODE) VALUES (1, '4111001', '4111', 0)",
     "SELECT PROP_MODE FROM CPT", "0", "1"},
    {"Step109FarmCallsTakenUp", 109,
     "UPDATE PREF SET PREF='01/06/2002' WHERE NUM=2;"
     "INSERT INTO APPELSFERM (NUMBAIL, CODE, ORI, MT) VALUES (1, 'F1', 1, 10);"
     "INSERT INTO APPELSFERM (NUMBAIL, CODE, ORI, MT) VALUES (1, 'F1', 2, 20);"
     "INSERT INTO APPELSFERM (NUMBAIL, CODE, ORI, MT) VALUES (1, 'F2', 1, 5)",
     "SELECT SUM(MT) FROM APPELSFERM WHERE ORI=1", "25", "15", "SCP DUPONT ET MARTIN"},
    {"Step110FarmInvoicingDays", 110,
     "INSERT INTO BAILFERM (NUM, MOISFACT, DTINDEX) VALUES (1, '03/09', #03/15/2001#)",
     "SELECT COUNT(*) & (SELECT PREF FROM PREF WHERE NUM=176) FROM BAILFERM WHERE JOURSFACT='15/15'", "11", "0"},
    {"Step112CurrencyMarks", 112,
     "UPDATE PREF SET PREF='01/06/2002' WHERE NUM=2;"
     "UPDATE PREF SET PREF='01/01/2002' WHERE NUM=156;"
     "INSERT INTO ECR (NUM, [DATE], DEV) VALUES (1, #12/31/2001#, 0);"
     "INSERT INTO ECR (NUM, [DATE], LIBELLE, DEV) VALUES (2, #01/01/2002#, 'REPRISE SOLDE PROPRIETAIRE EN EUROS', 0)",
     "SELECT SUM(DEV) FROM ECR", "4", "0", "SCP DUPONT ET MARTIN"},
    {"Step124StatementLabelsKept", 124, "INSERT INTO PREF (NUM, PREF) VALUES (193, '0')",
     "SELECT PREF FROM PREF WHERE NUM=193", "0", "1"},
    {"Step131CurrencyMarks2003", 131,
     "UPDATE PREF SET PREF='01/06/2003' WHERE NUM=2;"
     "UPDATE PREF SET PREF='01/01/2002' WHERE NUM=156;"
     "INSERT INTO ECR (NUM, [DATE], DEV) VALUES (1, #01/05/2002#, 1);"
     "INSERT INTO ECR (NUM, [DATE], LIBELLE, DEV) VALUES (2, #01/01/2002#, 'SOLDE CREDITEUR EN FRF', 0)",
     "SELECT MIN(DEV) & MAX(DEV) FROM ECR", "02", "01", "SCP DUPONT ET MARTIN"},
};

// Combine pairs each case with false and true, so a row added to the table yields two tests.
INSTANTIATE_TEST_SUITE_P(
    Steps, OfficeRepairs, ::testing::Combine(::testing::ValuesIn(officerepairsCases), ::testing::Bool()),
    [](const ::testing::TestParamInfo<std::tuple<OfficeRepairCase, bool>>& info) {
        // The suffix keeps the two runs of a case apart, as GoogleTest requires unique names made
        // of letters, digits and underscores.
        return std::string(std::get<0>(info.param).name) + (std::get<1>(info.param) ? "_Listed" : "_NotListed");
    });

} // namespace
