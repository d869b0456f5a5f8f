// A run stopped in the middle of a step, and a step that fails where it does not ignore errors:
// neither leaves part of the step's work, and the database stays sound.
#include "tests/schema/upgrade/steps/earlychainfixture.h"

#include "core/files/progress/progresswindow.h"
#include "core/records/year/closemaindb.h"
#include "tests/support/childprocess.h"

namespace {

using kvbtest::EarlyChainTest;

// Ends the process as a power cut would, once the step has done the work of its first record.
class earlychainfaultCutAtSecondRecord : public kvb::ProgressWindow {
public:
    void Show(const QString&) override {}
    void SetText(const QString&) override
    {
        if (++shown_ == 2)
            ::_exit(7);
    }
    void Unload() override {}

private:
    int shown_ = 0;
};

QString earlychainfaultValue(platform::db::Database db, const QString& sql)
{
    platform::db::Recordset rs = db.OpenRecordset(sql, platform::db::dbOpenSnapshot);
    const QString value = rs.Eof() ? QString() : platform::CStr(rs.Value(0));
    rs.Close();
    return value;
}

class EarlyChainFaultTest : public EarlyChainTest {
protected:
    // Two leases of small rents (1,200 a quarter, under the duty threshold of 36,000 a year), each
    // with a January duty call; the first call was paid 40 by its owner's account.
    void AddSmallRentLeases()
    {
        platform::db::Database db = kvb::MainDb();
        db.Execute("INSERT INTO CPT (NUM, NCPT, CLASSE, LIB) VALUES (1, '4111001', '4111', 'P')");
        for (int lease = 1; lease <= 2; ++lease) {
            db.Execute(QStringLiteral("INSERT INTO BAIL (NUM, NOBAIL, PERIODICITE, LOYER, TYPEDB) VALUES (?, ?, 1, 1200, 0)"),
                       {lease, QStringLiteral("B%1").arg(lease)});
            db.Execute(QStringLiteral("INSERT INTO APPELS (NUM, NUMBAIL, LIB, CODE, MT, ORDRE) VALUES (?, ?, 'DB', 'DB01', 40, 1)"),
                       {lease * 10, lease});
        }
        db.Execute("INSERT INTO ECR (NUMCPT, NUMLF, MT, LIBELLE) VALUES (1, 10, 40, 'DB')");
    }
};

TEST_F(EarlyChainFaultTest, ARunCutInStep46LeavesVersion45AndASoundDatabaseThatTheNextOpeningUpgrades)
{
    RunTo(45);
    AddSmallRentLeases();
    kvb::CloseMainDb();
    const QString logBefore = LogText();

    kvbtest::ChildProcess child([this](const kvbtest::ChildChannel&) {
        kvb::InstallMainDb(platform::db::Database::Open(dbPath));
        earlychainfaultCutAtSecondRecord cut;
        kvb::InstallProgressWindow(&cut);
        RunChain(kvbtest::EarlyChainSteps());
        return 0; // the cut did not come
    });
    ASSERT_TRUE(child.started());
    ASSERT_EQ(child.wait(), 7);

    platform::db::Database db = platform::db::Database::Open(dbPath);
    EXPECT_EQ(earlychainfaultValue(db, "SELECT PREF FROM PREF WHERE NUM=46"), QStringLiteral("45"));
    const platform::db::IntegrityReport integrity = db.CheckIntegrity();
    EXPECT_TRUE(integrity.ok) << qPrintable(integrity.problems.join(u'\n'));
    // The first call's work is undone with the rest.
    EXPECT_EQ(earlychainfaultValue(db, "SELECT COUNT(*) FROM APPELS"), QStringLiteral("2"));
    EXPECT_EQ(earlychainfaultValue(db, "SELECT TYPEDB FROM BAIL WHERE NUM=1"), QStringLiteral("0"));
    kvb::InstallMainDb(db);

    EXPECT_EQ(RunChain(kvbtest::EarlyChainSteps()), kvb::UpgradeOutcome::StepMissing);
    EXPECT_EQ(StoredVersion(), QStringLiteral("131"));
    EXPECT_FALSE(LogText().mid(logBefore.size()).contains(QStringLiteral("Etape interrompue")))
        << qPrintable(LogText().mid(logBefore.size()));
    platform::db::Database after = platform::db::Database::Open(dbPath);
    EXPECT_EQ(earlychainfaultValue(after, "SELECT MT FROM APPELS WHERE CODE='DB04' AND NUMBAIL=1"), QStringLiteral("-40"));
    EXPECT_EQ(earlychainfaultValue(after, "SELECT COUNT(*) FROM APPELS WHERE NUMBAIL=2"), QStringLiteral("0"));
    EXPECT_EQ(earlychainfaultValue(after, "SELECT TYPEDB FROM BAIL WHERE NUM=2"), QStringLiteral("2"));
    after.Close();
}

// Step 26 sets the labels of carried-forward lines, then adds REPORTTMP.NUMJTX with errors not
// ignored: a field already there ends the step after the labels were set.
TEST_F(EarlyChainTest, AStepFailingWhereErrorsAreNotIgnoredLeavesNoneOfItsRowsAndIsLogged)
{
    RunTo(25);
    kvb::MainDb().Execute("INSERT INTO CPT (NUM, NCPT, CLASSE) VALUES (1, '435', '')");
    kvb::MainDb().Execute("INSERT INTO ECR (NUMCPT, [DATE], LIBELLE) VALUES (1, #01/15/2000#, '')");
    kvb::MainDb().Execute("ALTER TABLE REPORTTMP ADD COLUMN NUMJTX LONG");
    const QStringList before = kvbtest::EarlyChainStructure(kvb::MainDb());

    EXPECT_EQ(RunChain(StepsUpTo(26), 26), kvb::UpgradeOutcome::StepMissing);

    EXPECT_EQ(StoredVersion(), QStringLiteral("25"));
    platform::db::Database db = platform::db::Database::Open(dbPath);
    EXPECT_EQ(earlychainfaultValue(db, "SELECT LIBELLE FROM ECR"), QString());
    EXPECT_EQ(earlychainfaultValue(db, "SELECT COUNT(*) FROM PREF WHERE NUM=85"), QStringLiteral("0"));
    const QString difference = kvbtest::EarlyChainDifference(before, kvbtest::EarlyChainStructure(db));
    EXPECT_TRUE(difference.isEmpty()) << qPrintable(difference);
    db.Close();
    const QString log = LogText();
    EXPECT_TRUE(log.contains(QStringLiteral("Etape 26")) && log.contains(QStringLiteral("Etape interrompue"))) << qPrintable(log);
}

} // namespace
