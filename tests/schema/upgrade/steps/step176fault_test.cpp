// A run stopped midway through step 176, while the chart of 2006 is being converted: the
// database still opens at version 175, and the next opening reaches what a run without fault
// gives.
#include "tests/schema/upgrade/steps/latechainfixture.h"

#include "core/files/progress/progresswindow.h"
#include "core/records/year/closemaindb.h"
#include "tests/support/childprocess.h"

namespace {

// Ends the process as a power cut would, at the fourth text the conversion shows.
class step176faultCut : public kvb::ProgressWindow {
public:
    // Showing the window isn't counted: only the texts set on it lead to the cut.
    void Show(const QString&) override {}
    void SetText(const QString&) override
    {
        // The first three texts pass, so the conversion is under way when the process ends. _exit
        // runs no destructors and no exit handlers, so nothing gets to roll back or close the
        // database; the code 7 tells the cut from a normal return.
        if (++shown_ == 4)
            ::_exit(7);
    }
    void Unload() override {}

private:
    int shown_ = 0;
};

// Gives number and class as "512000/", in the order of NUM, so an account keeps its place in the
// list when its number changes.
QStringList step176faultAccounts(const QString& dbPath)
{
    platform::db::Database db = platform::db::Database::Open(dbPath);
    platform::db::Recordset rs =
        db.OpenRecordset("SELECT NCPT, CLASSE FROM CPT ORDER BY NUM", platform::db::dbOpenSnapshot);
    QStringList rows;
    for (; !rs.Eof(); rs.MoveNext())
        rows.append(platform::CStr(rs.Value(0)) + u'/' + platform::CStr(rs.Value(1)));
    rs.Close();
    db.Close();
    return rows;
}

class Step176FaultTest : public kvbtest::LateChainTest {
protected:
    qint32 FirstVersion() const override { return 175; }
    QString AccountingDate() const override { return QStringLiteral("01/01/2006"); }

    void SetUp() override
    {
        LateChainTest::SetUp();
        platform::db::Database db = kvb::MainDb();
        // Four accounts without a class, each of which meets a different fate in the conversion,
        // followed by two of class 4011 that bear names instead of numbers.
        for (const char* ncpt : {"512000", "401100", "445660", "542300"})
            db.Execute("INSERT INTO CPT (NCPT, CLASSE, TYPE) VALUES (?, '', 0)", {QString::fromLatin1(ncpt)});
        for (const char* name : {"DUPONT", "DURAND"})
            db.Execute("INSERT INTO CPT (NCPT, CLASSE, TYPE) VALUES (?, '4011', 0)", {QString::fromLatin1(name)});
        // A fee line that refers to an account by its number, so it must follow the renumbering.
        db.Execute("INSERT INTO LIGNES_TAXE (CPT) VALUES ('445660')");
        QDir().mkpath(path(u"data/Canevas"_qs));
        platform::WriteTextFile(path(u"data/Canevas/VENTE.can"_qs), u"512000.;LIB\r\n442310.;TVA\r\n"_qs);
    }
};

TEST_F(Step176FaultTest, ARunCutInTheChartConversionLeavesVersion175AndTheNextOpeningEndsAsARunWithoutFault)
{
    // The child opens the file for itself, so the parent lets go of it first.
    kvb::CloseMainDb();
    kvbtest::ChildProcess child([this](const kvbtest::ChildChannel&) {
        kvb::InstallMainDb(platform::db::Database::Open(dbPath));
        step176faultCut cut;
        // Installed in the child only; the run made later by the parent isn't cut.
        kvb::InstallProgressWindow(&cut);
        RunChain(kvbtest::LateChainStepsUpTo(176), 176);
        return 0; // the cut did not come
    });
    ASSERT_TRUE(child.started());
    // Code 7 proves that the cut happened; 0 would mean that the conversion showed fewer than four
    // texts.
    ASSERT_EQ(child.wait(), 7);

    platform::db::Database db = platform::db::Database::Open(dbPath);
    const platform::db::IntegrityReport integrity = db.CheckIntegrity();
    EXPECT_TRUE(integrity.ok) << qPrintable(integrity.problems.join(u'\n'));
    db.Close();
    EXPECT_EQ(StoredVersion(), u"175"_qs);
    // The first account still has its six digits, so no half-converted chart is left behind with
    // the old version number.
    EXPECT_EQ(step176faultAccounts(dbPath).first(), u"512000/"_qs);

    kvb::InstallMainDb(platform::db::Database::Open(dbPath));
    EXPECT_EQ(RunChain(kvbtest::LateChainStepsUpTo(176), 176), kvb::UpgradeOutcome::StepMissing);
    EXPECT_EQ(StoredVersion(), u"176"_qs);
    // 512000 and 445660 are filled with zeros to eight digits, while 542300 becomes 51223000.
    // 401100 is gone, and the two named accounts are numbered 40111001 and 40111002 in the order
    // of NUM.
    EXPECT_EQ(step176faultAccounts(dbPath),
              (QStringList{u"51200000/"_qs, u"44566000/"_qs, u"51223000/"_qs, u"40111001/"_qs, u"40111002/"_qs}));
    // The template's account is lengthened like the chart's, and its 442310 line is removed. The
    // file lies outside the database, so it too must come out right after a cut run.
    EXPECT_EQ(platform::ReadTextFile(path(u"data/Canevas/VENTE.can"_qs)), u"51200000.;LIB\r\n"_qs);
    platform::db::Database after = platform::db::Database::Open(dbPath);
    platform::db::Recordset rs = after.OpenRecordset("SELECT CPT FROM LIGNES_TAXE", platform::db::dbOpenSnapshot);
    EXPECT_EQ(platform::CStr(rs.Value(0)), u"44566000"_qs);
    rs.Close();
    platform::db::Recordset pref = after.OpenRecordset("SELECT PREF FROM PREF WHERE NUM=302", platform::db::dbOpenSnapshot);
    EXPECT_EQ(platform::CStr(pref.Value(0)), u"1"_qs);
    pref.Close();
    after.Close();
}

// The dashboard copy is another database: it is made once the step's own work is committed, and
// keeps its conversion.
TEST_F(Step176FaultTest, TheStepMakesTheConvertedDashboardCopyOfTheLastClosedYear)
{
    // Closed so that the file is complete when it is copied as the closed year's database.
    kvb::CloseMainDb();
    QDir().mkpath(path(u"data/ANT"_qs));
    // Stands for the year before the accounting date of 01/01/2006; the dashboard copy is expected
    // beside it.
    ASSERT_TRUE(QFile::copy(dbPath, path(u"data/ANT/KVB30-12-2005.MDB"_qs)));
    kvb::InstallMainDb(platform::db::Database::Open(dbPath));
    EXPECT_EQ(RunChain(kvbtest::LateChainStepsUpTo(176), 176), kvb::UpgradeOutcome::StepMissing);
    EXPECT_EQ(StoredVersion(), u"176"_qs);
    const QString tdb = path(u"data/ANT/TDB-KVB.MDB"_qs);
    ASSERT_TRUE(QFile::exists(tdb));
    // The same list as for the main database, which shows that the dashboard copy holds the
    // converted chart and not the old numbers.
    EXPECT_EQ(step176faultAccounts(tdb),
              (QStringList{u"51200000/"_qs, u"44566000/"_qs, u"51223000/"_qs, u"40111001/"_qs, u"40111002/"_qs}));
}

} // namespace
