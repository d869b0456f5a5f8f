// Two workstations creating client accounts at once, in two real processes on one data folder.
#include "accounts/saving/savecpt.h"
#include "tests/accounts/saving/savingfixture.h"
#include "tests/support/forkedworkstations.h"

#include <gtest/gtest.h>

namespace {

class SaveProcesses : public kvbtest::SavingTest {
protected:
    // A workstation creating accounts of one name range, one after the other.
    int creatingWorkstation(int accounts)
    {
        for (int i = 0; i < accounts; ++i) {
            kvb::CptSaveRequest request;
            request.card = card("4110", {{"NOCPT", "4110-"}, {"LIB", "DUPONT"}});
            request.isNew = true;
            if (kvb::SaveCptRecord(request).outcome != kvb::CptSaveOutcome::Saved)
                return 2;
        }
        return 0;
    }
};

TEST_F(SaveProcesses, TwoWorkstationsCreatingAccountsAtOnceGetDistinctNumbers)
{
    addRange("A", 7, 0);
    kvbtest::ForkedYear year(db);
    EXPECT_EQ(year.runTwo([this](int) { return creatingWorkstation(12); }), (std::array<int, 2>{0, 0}));
    EXPECT_EQ(count("SELECT COUNT(*) FROM CPT WHERE CLASSE='4110'"), 24);
    EXPECT_EQ(count("SELECT COUNT(*) FROM (SELECT DISTINCT NCPT FROM CPT WHERE CLASSE='4110')"), 24);
    EXPECT_EQ(value("SELECT MAX(NCPT) FROM CPT WHERE CLASSE='4110'"), "007024");
    EXPECT_EQ(count("SELECT LASTNUM FROM CPTNUM"), 24) << "LASTNUM ends at the higher number";
    EXPECT_EQ(count("SELECT COUNT(*) FROM MODIFPARAM WHERE TYPEMODIF=1"), 24);
}

} // namespace
