// Step 46: the January duty calls of small rents (under 36,000 a year, 3,000 a month).
#include "tests/schema/upgrade/steps/earlychainfixture.h"

namespace {

// Seeds one lease with its duty call and two lots in a database at version 45, runs step 46 on it
// and reads the outcome back from the reopened file. A Step46Case row holds both the input and the
// expected outcome. A converted lease keeps its call and gains a refund of -40 when an owner line
// refers to the call, and loses the call when none does. A lease outside the rule keeps its call
// and duty type.
struct Step46Case {
    const char* name;
    int periodicite;
    double loyer;
    double callMt;
    bool paidByOwner;     // an owner entry line of 40 refers to the call
    const char* callLeft; // the call's MT afterwards as the program shows it, "" when deleted
    const char* refund;   // the refund line's code, "" when none is added
    int typeDb;
};

// googletest finds this by argument-dependent lookup, so it must stay in the namespace of
// Step46Case; without it a failure prints the raw bytes of the struct.
void PrintTo(const Step46Case& c, std::ostream* os) { *os << c.name; }

class Step46Cases : public kvbtest::EarlyChainTest, public ::testing::WithParamInterface<Step46Case> {};

// A query without a row gives "", which is how a deleted call and an absent refund are recognised.
QString upgradesteps046Value(const QString& sql)
{
    platform::db::Recordset rs = kvb::MainDb().OpenRecordset(sql, platform::db::dbOpenSnapshot);
    const QString value = rs.Eof() ? QString() : platform::CStr(rs.Value(0));
    rs.Close();
    return value;
}

TEST_P(Step46Cases, ConvertsTheDutyCallAsTheRentSays)
{
    const Step46Case& c = GetParam();
    RunTo(45);
    platform::db::Database db = kvb::MainDb();
    db.Execute("INSERT INTO CPT (NUM, NCPT, CLASSE, LIB) VALUES (1, '4111001', '4111', 'P')");
    db.Execute(QStringLiteral("INSERT INTO BAIL (NUM, NOBAIL, PERIODICITE, LOYER, TYPEDB) VALUES (1, 'B1', ?, ?, 0)"),
               {c.periodicite, c.loyer});
    db.Execute(QStringLiteral("INSERT INTO APPELS (NUM, NUMBAIL, LIB, CODE, MT, ORDRE) VALUES (10, 1, 'DB', 'DB01', ?, 1)"),
               {c.callMt});
    db.Execute("INSERT INTO LOT (NUM, TYPEDB) VALUES (5, 0)");
    db.Execute("INSERT INTO LOT (NUM, TYPEDB) VALUES (6, 0)");
    db.Execute("INSERT INTO BAIL_LOT (NUM, NUMBAIL, NUMLOT) VALUES (1, 1, 5)");
    db.Execute("INSERT INTO BAIL_LOT (NUM, NUMBAIL, NUMLOT) VALUES (2, 1, 6)");
    if (c.paidByOwner)
        db.Execute("INSERT INTO ECR (NUMCPT, NUMLF, MT, LIBELLE) VALUES (1, 10, 40, 'DB')");

    EXPECT_EQ(RunChain(StepsUpTo(46), 46), kvb::UpgradeOutcome::StepMissing);
    kvb::InstallMainDb(platform::db::Database::Open(dbPath));

    EXPECT_EQ(upgradesteps046Value("SELECT PREF FROM PREF WHERE NUM=46"), QStringLiteral("46"));
    EXPECT_EQ(upgradesteps046Value("SELECT MT FROM APPELS WHERE NUM=10"), QString::fromUtf8(c.callLeft));
    EXPECT_EQ(upgradesteps046Value("SELECT CODE FROM APPELS WHERE NUM<>10"), QString::fromUtf8(c.refund));
    if (*c.refund)
        EXPECT_EQ(upgradesteps046Value("SELECT MT FROM APPELS WHERE NUM<>10"), QStringLiteral("-40"));
    EXPECT_EQ(upgradesteps046Value("SELECT TYPEDB FROM BAIL WHERE NUM=1"), QString::number(c.typeDb));
    EXPECT_EQ(upgradesteps046Value("SELECT TYPEDB FROM LOT WHERE NUM=5"), QString::number(c.typeDb));
    // Lot 6 is linked to the same lease by the second BAIL_LOT row, yet it keeps 0: the duty type
    // reaches one lot of the two.
    EXPECT_EQ(upgradesteps046Value("SELECT TYPEDB FROM LOT WHERE NUM=6"), QStringLiteral("0"));
    if (c.periodicite > 3)
        EXPECT_TRUE(LogText().contains(QStringLiteral("Etape 46"))) << qPrintable(LogText());
}

// Rents are compared by month: 1200 a quarter and 4800 a year both make 400, under 3000, while a
// monthly 3000 is not under the limit. Periodicity 9 has no number of months, so nothing is
// converted and the log names the step.
const Step46Case upgradesteps046Cases[] = {
    {"Quarterly", 1, 1200, 40, true, "40", "DB04", 2},
    {"Monthly", 0, 400, 40, true, "40", "DB02", 2},
    {"Annual", 2, 4800, 40, true, "40", "DB13", 2},
    {"MonthlyRentAtTheThreshold", 0, 3000, 40, true, "40", "", 0},
    {"CallUnderOneCent", 1, 1200, 0.005, true, "0,005", "", 0},
    {"NoOwnerLine", 1, 1200, 40, false, "", "", 2},
    {"PeriodicityWithoutMonths", 9, 1200, 40, true, "40", "", 0},
};

INSTANTIATE_TEST_SUITE_P(Leases, Step46Cases, ::testing::ValuesIn(upgradesteps046Cases),
                         [](const ::testing::TestParamInfo<Step46Case>& info) { return std::string(info.param.name); });

} // namespace
