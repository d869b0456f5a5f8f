// The repairs of the early steps made for one office run only when parameter 1 names an office
// listed for the step, and leave every other office's data alone.
#include "tests/schema/upgrade/steps/earlychainfixture.h"

#include "schema/upgrade/upgradestepkit.h"

namespace {

struct OfficeRepairCase {
    const char* name;
    qint32 step;
    const char* setup; // run at step - 1
    const char* check; // a query of one value
    const char* repaired;
    const char* untouched;
};

void PrintTo(const OfficeRepairCase& c, std::ostream* os) { *os << c.name; }

class OfficeRepairs : public kvbtest::EarlyChainTest,
                      public ::testing::WithParamInterface<std::tuple<OfficeRepairCase, bool>> {
protected:
    void TearDown() override
    {
        kvb::SetOfficeRepairNames(std::get<0>(GetParam()).step, {});
        EarlyChainTest::TearDown();
    }
};

TEST_P(OfficeRepairs, RunOnlyForTheOfficesListed)
{
    const auto& [c, listed] = GetParam();
    RunTo(c.step - 1);
    kvb::WritePref(kvb::Pref(1), QStringLiteral("SCP DUPONT ET MARTIN"));
    for (const QString& sql : QString::fromUtf8(c.setup).split(u';', Qt::SkipEmptyParts))
        kvb::MainDb().Execute(sql);
    kvb::SetOfficeRepairNames(c.step, listed ? QStringList{QStringLiteral("DUPONT")} : QStringList{});

    EXPECT_EQ(RunChain(StepsUpTo(c.step), c.step), kvb::UpgradeOutcome::StepMissing);

    platform::db::Database db = platform::db::Database::Open(dbPath);
    platform::db::Recordset rs = db.OpenRecordset(QString::fromUtf8(c.check), platform::db::dbOpenSnapshot);
    EXPECT_EQ(platform::CStr(rs.Value(0)), QString::fromUtf8(listed ? c.repaired : c.untouched));
    rs.Close();
    db.Close();
    EXPECT_EQ(StoredVersion(), QString::number(c.step));
}

const OfficeRepairCase officerepairsCases[] = {
    {"Step30DeductionRate", 30, "INSERT INTO LOT (NUM, DEDFISC) VALUES (1, 0)", "SELECT DEDFISC FROM LOT", "14", "0"},
    {"Step35Transfers", 35, "", "SELECT PREF FROM PREF WHERE NUM=93", "1", "0"},
    {"Step44MergedLots", 44,
     "INSERT INTO CPT (NUM, NCPT, CLASSE) VALUES (1, '4112001', '4112');"
     "INSERT INTO ECR (NUMCPT, NUMLF, MT) VALUES (1, 120, 10)",
     "SELECT NUMLF FROM ECR", "59", "120"},
};

INSTANTIATE_TEST_SUITE_P(
    Steps, OfficeRepairs, ::testing::Combine(::testing::ValuesIn(officerepairsCases), ::testing::Bool()),
    [](const ::testing::TestParamInfo<std::tuple<OfficeRepairCase, bool>>& info) {
        return std::string(std::get<0>(info.param).name) + (std::get<1>(info.param) ? "_Listed" : "_NotListed");
    });

} // namespace
