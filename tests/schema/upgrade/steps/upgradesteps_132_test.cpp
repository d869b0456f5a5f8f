// Step 132: the participations of 2004 brought in line with the last copy of 2003, and a failure
// while the copy stands in for the database.
#include "tests/schema/upgrade/steps/block132fixture.h"

#include "platform/os/paths/programfolders.h"
#include "platform/os/files/textfile.h"

#include <QDir>
#include <QFile>

namespace {

// Builds archive copies of 2003 in data/ANT beside a main database of 2004, runs the chain through
// step 132 and checks what came across. Copy hands back an open archive, which the tests fill and
// close before the run. Results are read from the main database, from the PARTICIP.TXT report and,
// after a failure, from the log and the archive. SetUp switches the work on through Pref 205.
class Step132Test : public kvbtest::Block132Test {
protected:
    void SetUp() override
    {
        Block132Test::SetUp();
        kvb::WritePref(kvb::Pref(2), QStringLiteral("31/12/2004"));
        kvb::WritePref(kvb::Pref(205), QStringLiteral("1"));
    }

    platform::db::Database Copy(const QString& name)
    {
        return kvbtest::MakeStepDb(path(QStringLiteral("data/ANT/") + name), 131, QStringLiteral("31/12/2003"));
    }

    static QString Of(platform::db::Database db, const QString& sql)
    {
        platform::db::Recordset rs = db.OpenRecordset(sql, platform::db::dbOpenSnapshot);
        const QString value = rs.Eof() ? QStringLiteral("<none>") : platform::CStr(rs.Value(0));
        rs.Close();
        return value;
    }
};

TEST_F(Step132Test, TheLatestCopyOf2003BringsBackOpenParticipationsAndDropsFinishedOnes)
{
    // An older copy of the same year with a row of its own: if the step read it, PARTAR 99 would
    // turn up in the main database.
    platform::db::Database june = Copy(QStringLiteral("KVB30-06-2003.MDB"));
    june.Execute("INSERT INTO PARTAR (NUM, NUMCPT, NUMJTX, AFFAIRE, TOTAL) VALUES (99, 10, 50, 'JUIN', 1)");
    june.Close();
    platform::db::Database archive = Copy(QStringLiteral("KVB31-12-2003.MDB"));
    // Tax 50 is open, so its participation 5 must come back with account 10. Tax 30 is finished
    // and settled, so participation 3 must go. Tax 70 is open with two lines and is absent from
    // the main database, where PARTAP 7 still refers to it.
    for (const char* sql : {
             "INSERT INTO CPT (NUM, NCPT, CLASSE, LIB, DEBIT, CREDIT) VALUES (10, '4111001', '4111', 'DUPONT', 5, 7)",
             "INSERT INTO CPT (NUM, NCPT, CLASSE, LIB) VALUES (12, '4111002', '4111', 'DURAND')",
             "INSERT INTO TAXE (NUM, NTAXE, TERMINE, CANEVAS, NUMKVB) VALUES (50, '0050', 0, 'NOT2', 10)",
             "INSERT INTO PARTAR (NUM, NUMCPT, NUMJTX, AFFAIRE, TOTAL) VALUES (5, 10, 50, 'DUPONT', 100)",
             "INSERT INTO TAXE (NUM, NTAXE, TERMINE, CANEVAS, TOTAL) VALUES (30, '0030', 1, 'NOT2', 10)",
             "INSERT INTO PARTAR (NUM, NUMCPT, NUMJTX, AFFAIRE, TOTAL, DTREGLE2) VALUES (3, 12, 30, 'FINI', 10, #05/05/2003#)",
             "INSERT INTO TAXE (NUM, NTAXE, TERMINE, CANEVAS, NUMKVB) VALUES (70, '0070', 0, 'ACCNOT2', 12)",
             "INSERT INTO LIGNES_TAXE (NUM, NUMJTX, CPT, MT) VALUES (700, 70, '706', 12)",
             "INSERT INTO LIGNES_TAXE (NUM, NUMJTX, CPT, MT) VALUES (701, 70, '445', 2)",
             "INSERT INTO PARTAP (NUM, NUMJTX) VALUES (7, 70)"})
        archive.Execute(QLatin1String(sql));
    archive.Close();
    platform::db::Database db = kvb::MainDb();
    // AUTRE already holds number 5 here. The archive's DUPONT takes 5 back and AUTRE moves to a
    // higher number, so neither row is lost.
    for (const char* sql : {"INSERT INTO CPT (NUM, NCPT, CLASSE, LIB) VALUES (11, '4112001', '4111', 'AUTRE')",
                            "INSERT INTO PARTAR (NUM, NUMCPT, NUMJTX, AFFAIRE, TOTAL) VALUES (5, 11, 60, 'AUTRE', 40)",
                            "INSERT INTO PARTAR (NUM, NUMCPT, NUMJTX, AFFAIRE, TOTAL) VALUES (3, 12, 30, 'FINI', 10)",
                            "INSERT INTO PARTAP (NUM, NUMJTX) VALUES (7, 70)"})
        db.Execute(QLatin1String(sql));
    RunBlock(132);

    db = kvb::MainDb();
    EXPECT_EQ(StoredVersion(), QStringLiteral("132")) << qPrintable(LogText());
    EXPECT_EQ(Of(db, "SELECT AFFAIRE FROM PARTAR WHERE NUM=5"), QStringLiteral("DUPONT"));
    EXPECT_EQ(Of(db, "SELECT COUNT(*) FROM PARTAR WHERE AFFAIRE='AUTRE' AND NUM>5"), QStringLiteral("1"));
    EXPECT_EQ(Of(db, "SELECT COUNT(*) FROM PARTAR WHERE NUM=3"), QStringLiteral("0"));
    EXPECT_EQ(Of(db, "SELECT COUNT(*) FROM PARTAR WHERE NUM=99"), QStringLiteral("0"));
    // Account 10 comes over without its amounts; the archive's 5 and 7 would otherwise add up to
    // 12.
    EXPECT_EQ(Of(db, "SELECT DEBIT + CREDIT FROM CPT WHERE NUM=10"), QStringLiteral("0"));
    EXPECT_EQ(Of(db, "SELECT NTAXE FROM TAXE WHERE NUM=70"), QStringLiteral("0070"));
    EXPECT_EQ(Of(db, "SELECT COUNT(*) FROM LIGNES_TAXE WHERE NUMJTX=70 AND NUM IN (700,701)"), QStringLiteral("2"));
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("data/KVBTMP.MDB"))));
    const QStringList report =
        platform::ReadTextLines(QDir(platform::ProgramFolders::work()).filePath(QStringLiteral("PARTICIP.TXT")));
    EXPECT_EQ(report.count(QStringLiteral("REPRIS : 0070")), 1) << qPrintable(report.join(u'\n'));
    EXPECT_TRUE(report.contains(QStringLiteral("REPRIS : DUPONT             100,00"))) << qPrintable(report.join(u'\n'));
    // The class and the account number are printed with nothing between them: 4111, then 4111001.
    EXPECT_TRUE(report.contains(QStringLiteral("REPRIS : 41114111001 DUPONT"))) << qPrintable(report.join(u'\n'));
}

// With Pref 205 at 0 the participation in the archive stays there and PARTAR remains empty, but
// the step still records 132 so that the chain can go on.
TEST_F(Step132Test, AnotherFileNameOrNoParticipationsOnlyRecordsTheVersion)
{
    kvb::WritePref(kvb::Pref(205), QStringLiteral("0"));
    platform::db::Database archive = Copy(QStringLiteral("KVB31-12-2003.MDB"));
    archive.Execute("INSERT INTO PARTAR (NUM, NUMCPT, NUMJTX, AFFAIRE, TOTAL) VALUES (5, 10, 50, 'DUPONT', 100)");
    archive.Close();
    RunBlock(132);
    EXPECT_EQ(Of(kvb::MainDb(), "SELECT COUNT(*) FROM PARTAR"), QStringLiteral("0"));
    EXPECT_EQ(StoredVersion(), QStringLiteral("132"));
}

TEST_F(Step132Test, AFailureWhileTheCopyStandsInLeavesTheDatabaseAsMainAndNoCopy)
{
    platform::db::Database archive = Copy(QStringLiteral("KVB31-12-2003.MDB"));
    // The purge then fails on the copy.
    archive.Execute("DROP TABLE TAXE");
    archive.Close();
    // Running on to 133 shows that the failure in 132 does not hold up the chain: the next step
    // still records its version in the main database.
    RunBlock(133);
    EXPECT_EQ(kvb::MainDb().Name(), dbPath);
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("data/KVBTMP.MDB"))));
    EXPECT_EQ(StoredVersion(), QStringLiteral("133"));
    EXPECT_TRUE(LogText().contains(QStringLiteral("132"))) << qPrintable(LogText());
    platform::db::Database copy = platform::db::Database::Open(path(QStringLiteral("data/ANT/KVB31-12-2003.MDB")));
    // The archive in data/ANT still says 131, so the run has not stamped a newer version on it.
    EXPECT_EQ(Of(copy, "SELECT PREF FROM PREF WHERE NUM=46"), QStringLiteral("131"));
    copy.Close();
}

} // namespace
