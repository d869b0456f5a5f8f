// Two workstations saving fee notes at once, in two real processes on one data folder.
#include "core/records/maindb.h"
#include "core/records/prefs.h"
#include "tests/fees/saving/feesavefixture.h"
#include "tests/support/childprocess.h"

namespace {

class FeeSaveProcesses : public kvbtest::FeeSaveTest {
protected:
    // A workstation saving new notes of one line each, one after the other.
    int savingWorkstation(int notes)
    {
        db = platform::db::Database::Open(dbPath);
        kvb::InstallMainDb(db);
        kvb::OpenOccLockFile();
        for (int i = 0; i < notes; ++i) {
            note.Clear();
            request = {};
            Amount("70641000", "100,00");
            if (kvb::SaveCalculs(note, request).invoice.isEmpty())
                return 2;
        }
        return 0;
    }

    QString dbPath;
};

TEST_F(FeeSaveProcesses, TwoWorkstationsSavingAtOnceGetDistinctNumbers)
{
    // No database nor lock file may be open in this process while the workstations are forked.
    kvb::CloseOccLockFile();
    kvb::ForgetMainDb();
    dbPath = db.Name();
    db.Close();
    {
        kvbtest::ChildProcess first([this](const kvbtest::ChildChannel&) { return savingWorkstation(10); });
        kvbtest::ChildProcess second([this](const kvbtest::ChildChannel&) { return savingWorkstation(10); });
        EXPECT_EQ(first.wait(), 0);
        EXPECT_EQ(second.wait(), 0);
    }
    db = platform::db::Database::Open(dbPath);
    kvb::InstallMainDb(db);
    kvb::OpenOccLockFile();
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM (SELECT DISTINCT NUMFAC FROM LIGNES_TAXE WHERE NUMFAC<>'')"), QStringList(u"20"_qs));
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM FACTMP"), QStringList(u"20"_qs));
    EXPECT_EQ(kvb::ReadPref(kvb::Pref(6)), u"32"_qs);
}

} // namespace
