// Two workstations saving fee notes at once, in two real processes on one data folder.
#include "core/records/prefs/prefs.h"
#include "tests/fees/saving/feesavefixture.h"
#include "tests/support/forkedworkstations.h"

namespace {

class FeeSaveProcesses : public kvbtest::FeeSaveTest {
protected:
    // A workstation saving new notes of one line each, one after the other.
    int savingWorkstation(int notes)
    {
        for (int i = 0; i < notes; ++i) {
            note.Clear();
            request = {};
            Amount("70641000", "100,00");
            if (kvb::SaveCalculs(note, request).invoice.isEmpty())
                return 2;
        }
        return 0;
    }
};

TEST_F(FeeSaveProcesses, TwoWorkstationsSavingAtOnceGetDistinctNumbers)
{
    kvbtest::ForkedYear year(db);
    EXPECT_EQ(year.runTwo([this](int) { return savingWorkstation(10); }), (std::array<int, 2>{0, 0}));
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM (SELECT DISTINCT NUMFAC FROM LIGNES_TAXE WHERE NUMFAC<>'')"), QStringList(u"20"_qs));
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM FACTMP"), QStringList(u"20"_qs));
    EXPECT_EQ(kvb::ReadPref(kvb::Pref(6)), u"32"_qs);
}

} // namespace
