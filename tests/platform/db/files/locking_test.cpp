// Two workstations on one file. The other workstation is this test program run again as a
// helper process (DbHelperProcess.Run, idle unless KVB_DB_HELPER_ROLE is set), so it takes its
// locks through the same layer, in another process as an office's second post would.
#include "tests/platform/db/dbtestsupport.h"

#include "platform/db/files/workspace.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTextStream>
#include <QThread>
#include <iostream>

using platform::db::Workspace;

namespace {

// Roles: "shared", "exclusive", "write" hold the file until told (or for KVB_DB_HELPER_HOLD_MS);
// "try-shared", "try-exclusive" report the error of an open.
TEST(DbHelperProcess, Run)
{
    const QString role = qEnvironmentVariable("KVB_DB_HELPER_ROLE");
    if (role.isEmpty())
        GTEST_SKIP() << "run by the locking tests as the other workstation";
    const QString path = qEnvironmentVariable("KVB_DB_HELPER_PATH");
    const int holdMs = qEnvironmentVariableIntValue("KVB_DB_HELPER_HOLD_MS");
    if (role.startsWith(QLatin1String("try-"))) {
        const int error = ErrorOf([&] { Database::Open(path, role == QLatin1String("try-exclusive")); });
        std::cout << "KVB:RESULT " << error << std::endl;
        return;
    }
    Database db = Database::Open(path, role == QLatin1String("exclusive"));
    if (role == QLatin1String("write")) {
        Workspace::Default().BeginTrans();
        db.Execute("INSERT INTO ECR (NOECR) VALUES (1000)");
    }
    std::cout << "KVB:READY" << std::endl;
    if (holdMs > 0) {
        QThread::msleep(holdMs);
    } else {
        std::string line;
        std::getline(std::cin, line);
    }
    if (role == QLatin1String("write"))
        Workspace::Default().CommitTrans();
}

class OtherWorkstation {
public:
    OtherWorkstation(const QString& role, const QString& path, int holdMs = 0)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("KVB_DB_HELPER_ROLE", role);
        environment.insert("KVB_DB_HELPER_PATH", path);
        if (holdMs > 0)
            environment.insert("KVB_DB_HELPER_HOLD_MS", QString::number(holdMs));
        process_.setProcessEnvironment(environment);
        process_.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=DbHelperProcess.Run"});
    }
    ~OtherWorkstation()
    {
        if (process_.state() != QProcess::NotRunning) {
            process_.write("\n");
            process_.waitForFinished(10000);
        }
    }

    // The rest of the helper's "KVB:<what> …" line.
    QString Wait(const QString& what)
    {
        const QString prefix = "KVB:" + what;
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < 20000) {
            while (process_.canReadLine()) {
                const QString line = QString::fromUtf8(process_.readLine()).trimmed();
                if (line.startsWith(prefix))
                    return line.mid(prefix.size()).trimmed();
            }
            process_.waitForReadyRead(100);
        }
        ADD_FAILURE() << "the helper process never said " << what.toStdString();
        return {};
    }
    void Release()
    {
        process_.write("\n");
        process_.waitForFinished(10000);
    }
    bool Finish() { return process_.waitForFinished(10000); }

private:
    QProcess process_;
};

class LockingTest : public dbtest::DbTest {
protected:
    void SetUp() override { CreateEntries().Close(); }
    int OtherOpens(const QString& how)
    {
        OtherWorkstation other(how, Path("KVB.MDB"));
        return other.Wait("RESULT").toInt();
    }
};

TEST_F(LockingTest, ExclusiveOpenExcludesEveryOtherOpen)
{
    {
        Database shared = Database::Open(Path("KVB.MDB"));
        EXPECT_EQ(OtherOpens("try-exclusive"), 3045);
        EXPECT_EQ(OtherOpens("try-shared"), 0);
    }
    {
        OtherWorkstation exclusive("exclusive", Path("KVB.MDB"));
        exclusive.Wait("READY");
        EXPECT_EQ(ErrorOf([&] { Database::Open(Path("KVB.MDB")); }), 3356);
        EXPECT_EQ(ErrorOf([&] { Database::Open(Path("KVB.MDB"), true); }), 3045);
        exclusive.Release();
    }
    Database exclusive = Database::Open(Path("KVB.MDB"), true);
    EXPECT_TRUE(exclusive.Exclusive());
    // Within one process too, as two opens of Jet would.
    EXPECT_EQ(ErrorOf([&] { Database::Open(Path("KVB.MDB")); }), 3356);
    exclusive.Close();
    EXPECT_EQ(OtherOpens("try-exclusive"), 0);
}

TEST_F(LockingTest, WriterWaitsForTheOtherThenReportsTheLock)
{
    Database db = Database::Open(Path("KVB.MDB"));
    db.SetBusyTimeout(300);
    Recordset rs = db.OpenRecordset("SELECT * FROM ECR");
    {
        OtherWorkstation writer("write", Path("KVB.MDB"));
        writer.Wait("READY");
        EXPECT_EQ(db.OpenRecordset("ECR").RecordCount(), 0); // readers go on
        QElapsedTimer timer;
        timer.start();
        EXPECT_EQ(ErrorOf([&] { db.Execute("INSERT INTO ECR (NOECR) VALUES (1)"); }), 3218);
        EXPECT_GE(timer.elapsed(), 250);
        EXPECT_EQ(ErrorOf([&] { rs.AddNew(); }), 3260); // what EditRec retries on
        writer.Release();
    }
    db.Execute("INSERT INTO ECR (NOECR) VALUES (1)");
    EXPECT_EQ(db.OpenRecordset("ECR").RecordCount(), 2);
    EXPECT_TRUE(db.CheckIntegrity().ok);
}

TEST_F(LockingTest, WriterGetsThroughWhenTheOtherFinishesInTime)
{
    Database db = Database::Open(Path("KVB.MDB"));
    db.SetBusyTimeout(10000);
    OtherWorkstation writer("write", Path("KVB.MDB"), 400);
    writer.Wait("READY");
    QElapsedTimer timer;
    timer.start();
    db.Execute("INSERT INTO ECR (NOECR) VALUES (2)");
    EXPECT_GE(timer.elapsed(), 200);
    EXPECT_TRUE(writer.Finish());
    EXPECT_EQ(db.OpenRecordset("ECR").RecordCount(), 2);
}

} // namespace
