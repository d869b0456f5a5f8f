// The office repairs that take entry lines back from the side copy ECR.MDB of the data folder, and
// the opening pieces that step 107 takes from the closed year 2001.
#include "tests/schema/upgrade/steps/earlychainfixture.h"

#include "schema/catalogue/schemacatalogue.h"
#include "schema/upgrade/chain/upgradestepkit.h"

namespace {

// Each test plants entry lines both in the open database and in a second file, lists the office
// where the step asks for it, runs the chain to the step and reads the ECR table back. Prepare
// brings the database to the version before the step, and MakeEntries builds the second file. For
// steps 59 and 111 the copy is made after Prepare, because earlier steps delete one they find. The
// checks cover the lines left or posted and, for the side copy, its deletion.
const QString sideentriesOffice = QStringLiteral("SCP DUPONT ET MARTIN");

class SideEntries : public kvbtest::EarlyChainTest {
protected:
    void TearDown() override
    {
        // These are the steps whose names the tests set. A test that lists the office for another
        // step must add it here, or the listing stays for later tests.
        for (const qint32 step : {52, 59, 111})
            kvb::SetOfficeRepairNames(step, {});
        EarlyChainTest::TearDown();
    }

    // A database at relative with the entry table as the steps up to 131 leave it, and rows.
    void MakeEntries(const QString& relative, const QStringList& rows)
    {
        // The copy may lie in a folder not made yet, such as data/ANT.
        QDir().mkpath(QFileInfo(path(relative)).path());
        platform::db::Database db = platform::db::Database::Create(path(relative));
        kvb::EnsureSchemaTable(db, *kvb::FindSchemaTable(u"ECR"), 131);
        for (const QString& row : rows)
            db.Execute(row);
        // Closed before the chain runs, since the step opens the file itself and may delete it.
        db.Close();
    }

    // Reads through a handle of its own on the file and takes only the first column. Rows are
    // joined by a space, and no row at all gives an empty string.
    QString Values(const QString& sql) const
    {
        platform::db::Database db = platform::db::Database::Open(dbPath);
        platform::db::Recordset rs = db.OpenRecordset(sql, platform::db::dbOpenSnapshot);
        QStringList values;
        for (; !rs.Eof(); rs.MoveNext())
            values.append(platform::CStr(rs.Value(0)));
        rs.Close();
        db.Close();
        return values.join(u' ');
    }

    // Step 59 for the office, on a receipt of 100 whose copy holds copied: the lines it posts.
    QString RunStep59(int copied)
    {
        // One receipt line of 100 on account 1, under entry number 3, so the next free entry
        // number is 4.
        Prepare(58, QStringLiteral("31/12/2000"),
                {u"INSERT INTO CPT (NUM, NCPT, CLASSE) VALUES (1, '4112001', '4112')"_qs,
                 u"INSERT INTO ECR (NUM, NOECR, NUMCPT, LIBELLE, MT, NUMJRL) VALUES (5, 3, 1, 'R* LOYER', 100, 10)"_qs});
        // After the steps that delete any copy left.
        MakeEntries(QStringLiteral("data/ECR.MDB"),
                    {QStringLiteral("INSERT INTO ECR (NUM, NOECR, NUMCPT, LIBELLE, MT) VALUES (5, 3, 1, 'R* LOYER', %1)").arg(copied),
                     u"INSERT INTO ECR (NUM, NOECR, NUMCPT, LIBELLE, MT) VALUES (6, 3, 1, 'R* CHARGES', 15)"_qs});
        kvb::SetOfficeRepairNames(59, {sideentriesOffice});
        EXPECT_EQ(RunChain(StepsUpTo(59), 59,
                           {u"Veuillez lancer la 'Correction du diagnostic' dans le menu 'Utilitaires'."_qs}),
                  kvb::UpgradeOutcome::StepMissing);
        // The copy must go whether or not a line was posted, as both tests of step 59 pass through
        // here.
        EXPECT_FALSE(QFile::exists(path(QStringLiteral("data/ECR.MDB"))));
        EXPECT_EQ(StoredVersion(), u"59"_qs) << LogText().toStdString();
        // Anything the step posts goes under entry 4, so an empty result means that it posted
        // nothing.
        return Values(u"SELECT MT & ' ' & LIBELLE FROM ECR WHERE NOECR=4 ORDER BY NUM"_qs);
    }

    // The rows go in after the earlier steps, which could otherwise change them, and while the
    // database is still one version short of the tested step.
    void Prepare(qint32 before, const QString& date, const QStringList& rows)
    {
        RunTo(before);
        kvb::WritePref(kvb::Pref(1), sideentriesOffice);
        kvb::WritePref(kvb::Pref(2), date);
        for (const QString& row : rows)
            kvb::MainDb().Execute(row);
    }
};

TEST_F(SideEntries, Step111TakesTheEntriesBackWholeThenDeletesTheCopy)
{
    Prepare(110, QStringLiteral("01/06/2002"),
            {u"INSERT INTO ECR (NUM, NOECR, MT) VALUES (10, 4704, 1)"_qs,
             u"INSERT INTO ECR (NUM, NOECR, MT) VALUES (11, 5000, 2)"_qs});
    // After the steps that delete any copy left.
    MakeEntries(QStringLiteral("data/ECR.MDB"), {u"INSERT INTO ECR (NUM, NOECR, MT) VALUES (900, 4710, 5)"_qs});
    kvb::SetOfficeRepairNames(111, {sideentriesOffice});

    EXPECT_EQ(RunChain(StepsUpTo(111), 111), kvb::UpgradeOutcome::StepMissing);

    EXPECT_EQ(Values(u"SELECT NUM & ':' & NOECR FROM ECR ORDER BY NUM"_qs), u"11:5000 900:4710"_qs);
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("data/ECR.MDB"))));
    EXPECT_EQ(StoredVersion(), u"111"_qs) << LogText().toStdString();
}

TEST_F(SideEntries, Step111WithoutTheCopyDeletesNothing)
{
    Prepare(110, QStringLiteral("01/06/2002"), {u"INSERT INTO ECR (NUM, NOECR, MT) VALUES (10, 4704, 1)"_qs});
    kvb::SetOfficeRepairNames(111, {sideentriesOffice});

    EXPECT_EQ(RunChain(StepsUpTo(111), 111), kvb::UpgradeOutcome::StepMissing);

    EXPECT_EQ(Values(u"SELECT NUM FROM ECR"_qs), u"10"_qs);
    // The version stays at 110 although the outcome is the same as in a full run, so the step
    // remains to be done at a later opening.
    EXPECT_EQ(StoredVersion(), u"110"_qs);
}

TEST_F(SideEntries, Step52RepostsAReceiptTheCopyHoldsOtherwise)
{
    // Made before the earlier steps run, unlike the copies for steps 59 and 111: nothing up to
    // step 51 removes it.
    MakeEntries(QStringLiteral("data/ECR.MDB"),
                {u"INSERT INTO ECR (NUM, NOECR, NUMCPT, LIBELLE, MT) VALUES (5, 3, 1, 'R* LOYER', 90)"_qs,
                 u"INSERT INTO ECR (NUM, NOECR, NUMCPT, LIBELLE, MT) VALUES (6, 3, 1, 'R* CHARGES', 15)"_qs});
    Prepare(51, QStringLiteral("31/12/2000"),
            {u"INSERT INTO CPT (NUM, NCPT, CLASSE) VALUES (1, '4112001', '4112')"_qs,
             u"INSERT INTO ECR (NUM, NOECR, NUMCPT, LIBELLE, MT, NUMJRL) VALUES (5, 3, 1, 'R* LOYER', 100, 10)"_qs});
    kvb::SetOfficeRepairNames(52, {sideentriesOffice});

    EXPECT_EQ(RunChain(StepsUpTo(52), 52,
                       {u"Veuillez lancer la 'Correction du diagnostic' dans le menu 'Utilitaires'."_qs}),
              kvb::UpgradeOutcome::StepMissing);

    // The receipt of 100 is cancelled by -100, then both lines of the copy are posted, 90 and 15.
    // Entry 3 and entry 4 together leave the account at 105, which is what the copy holds. The new
    // lines carry journal 41, not the receipt's 10.
    EXPECT_EQ(Values(u"SELECT MT & ' ' & LIBELLE & ' ' & NUMJRL FROM ECR WHERE NOECR=4 ORDER BY NUM"_qs),
              u"-100 R* LOYER 41 90 R* LOYER 41 15 R* CHARGES 41"_qs);
    // The three lines are dated at the accounting date in parameter 2 and are not yet centralised.
    EXPECT_EQ(Values(u"SELECT COUNT(*) FROM ECR WHERE NOECR=4 AND [DATE]=#12/31/2000# AND CENTRALISE=0"_qs), u"3"_qs);
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("data/ECR.MDB"))));
    EXPECT_EQ(StoredVersion(), u"52"_qs) << LogText().toStdString();
}

// Step 59 compares a receipt of 100 with the first receipt line the copy holds for its account.
TEST_F(SideEntries, Step59RepostsAReceiptWhoseFirstCopyDiffers)
{
    // The copy's first line is 90 against 100, so the whole entry is reposted, its second line of
    // 15 included.
    EXPECT_EQ(RunStep59(90), u"-100 R* LOYER 90 R* LOYER 15 R* CHARGES"_qs);
}

TEST_F(SideEntries, Step59LeavesAReceiptTheCopyHoldsAlike)
{
    // The first line agrees at 100, and that is enough: the copy's further line of 15 is not
    // posted.
    EXPECT_EQ(RunStep59(100), QString());
}

TEST_F(SideEntries, Step107TakesTheOpeningPiecesFromTheLastDecemberCopy)
{
    MakeEntries(QStringLiteral("data/ANT/KVB30-12-2001.mdb"),
                {u"INSERT INTO ECR (NUM, NOECR, NUMCPT, MT, PIECE) VALUES (1, 1, 1, 10, 'P1')"_qs,
                 u"INSERT INTO ECR (NUM, NOECR, NUMCPT, MT, PIECE) VALUES (2, 1, 2, 7, 'P2')"_qs,
                 u"INSERT INTO ECR (NUM, NOECR, NUMCPT, MT, PIECE) VALUES (3, 1, 3, 7, 'P3')"_qs});
    Prepare(106, QStringLiteral("01/01/2002"),
            {u"INSERT INTO ECR (NUM, NOECR, NUMCPT, MT, PIECE, LIBELLE) VALUES (1, 1, 1, 10, '', 'A')"_qs,
             u"INSERT INTO ECR (NUM, NOECR, NUMCPT, MT, PIECE, LIBELLE) VALUES (2, 1, 2, 5, 'Z', 'R* X')"_qs,
             u"INSERT INTO ECR (NUM, NOECR, NUMCPT, MT, PIECE, LIBELLE) VALUES (3, 1, 3, 5, 'Y', 'B')"_qs});
    kvb::WritePref(kvb::Pref(150), QStringLiteral("1"));

    EXPECT_EQ(RunChain(StepsUpTo(107), 107), kvb::UpgradeOutcome::StepMissing);

    EXPECT_EQ(Values(u"SELECT NUM & '=' & PIECE FROM ECR ORDER BY NUM"_qs), u"1=P1 2= 3=Y"_qs);
}

} // namespace
