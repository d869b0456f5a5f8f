#include "core/workstation/posts/lockfile.h"
#include "tests/core/workstationfixture.h"
#include "tests/support/childprocess.h"
#include "tests/support/dialogscript.h"

#include <QElapsedTimer>
#include <QtEndian>
#include <thread>

namespace {

QByteArray lockfileTestCounter(qint32 counter)
{
    QByteArray bytes(4, '\0');
    qToLittleEndian(counter, bytes.data());
    return bytes;
}

class LockFileTest : public kvbtest::WorkstationTest {
protected:
    QString lockFile() const { return path(QStringLiteral("data/KVB.OCC")); }

    // Another workstation's handle on the same lock file.
    std::unique_ptr<platform::SharedFile> otherPost() const
    {
        return std::make_unique<platform::SharedFile>(lockFile());
    }

    qint32 storedCounter(int record) const
    {
        return qFromLittleEndian<qint32>(fileBytes(QStringLiteral("data/KVB.OCC")).mid(record - 1, 4).constData());
    }
};

TEST_F(LockFileTest, OpeningMakesOrResetsTheFile)
{
    const struct {
        const char* name;
        QByteArray before; // empty: no file
        QByteArray after;
    } cases[] = {
        {"missing", {}, QByteArray(103, '\0')},
        {"too short", QByteArray(10, 'x'), QByteArray(103, '\0')},
        // Only the lock positions are zeroed: the tail of a longer file stays.
        {"too long", QByteArray(120, 'x'), QByteArray(103, '\0') + QByteArray(17, 'x')},
        {"right length", QByteArray(103, 'x'), QByteArray(103, 'x')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        kvb::CloseOccLockFile();
        QFile::remove(lockFile());
        if (!c.before.isEmpty())
            makeFile(QStringLiteral("data/KVB.OCC"), c.before);
        kvb::OpenOccLockFile();
        EXPECT_EQ(fileBytes(QStringLiteral("data/KVB.OCC")), c.after);
    }
}

TEST_F(LockFileTest, RecordHeldByAnotherPostIsRefusedUntilReleased)
{
    kvb::OpenOccLockFile();
    auto other = otherPost();
    ASSERT_TRUE(other->tryLock(platform::ByteRange::record(kvb::lockrec::BankReconciliation, 1)));

    EXPECT_FALSE(kvb::LockRec(kvb::lockrec::BankReconciliation));
    EXPECT_TRUE(kvb::IsLockRecBusy(kvb::lockrec::BankReconciliation));
    EXPECT_FALSE(kvb::IsLockRecBusy(kvb::lockrec::LandRegistry)) << "the next byte is free";

    other->unlock(platform::ByteRange::record(kvb::lockrec::BankReconciliation, 1));
    EXPECT_FALSE(kvb::IsLockRecBusy(kvb::lockrec::BankReconciliation));
    EXPECT_TRUE(kvb::LockRec(kvb::lockrec::BankReconciliation));
    EXPECT_FALSE(other->tryLock(platform::ByteRange::record(kvb::lockrec::BankReconciliation, 1)));
    EXPECT_FALSE(kvb::LockRec(kvb::lockrec::BankReconciliation)) << "a second take by the same post fails";
    EXPECT_TRUE(kvb::UnlockRec(kvb::lockrec::BankReconciliation));
    EXPECT_TRUE(other->tryLock(platform::ByteRange::record(kvb::lockrec::BankReconciliation, 1)));
}

TEST_F(LockFileTest, AFolderInPlaceOfTheLockFileEndsTheWaitAtOnceWithAMessage)
{
    kvb::CloseOccLockFile();
    QFile::remove(lockFile());
    ASSERT_TRUE(QDir().mkpath(lockFile()));
    kvb::OpenOccLockFile();
    kvbtest::DialogScript dialogs;
    dialogs.AnswerMsgBox(platform::ui::vbOK, "Le fichier de verrouillage des postes");
    QElapsedTimer elapsed;
    elapsed.start();
    EXPECT_FALSE(kvb::WaitLockRec(kvb::lockrec::UserRows));
    EXPECT_LT(elapsed.elapsed(), 2000);
}

TEST_F(LockFileTest, EveryTryLetsEventsRunFirst)
{
    kvb::OpenOccLockFile();
    auto other = otherPost();
    ASSERT_TRUE(other->tryLock(platform::ByteRange::record(kvb::lockrec::DueNotices, 1)));
    EXPECT_FALSE(kvb::LockRec(kvb::lockrec::DueNotices));
    EXPECT_EQ(services.yields, 1);
}

TEST_F(LockFileTest, ReleaseWritesTheEntryCounterOfRecordsOneAndFourteenOnly)
{
    const struct {
        int record;
        qint32 lastEntryNo;
        qint32 lastEdiEntryNo;
        QByteArray expected;
    } cases[] = {
        {kvb::lockrec::Posting, 1200, 34, lockfileTestCounter(1234) + QByteArray(99, '\0')},
        {kvb::lockrec::LeaseSave, 70000, 1, QByteArray(13, '\0') + lockfileTestCounter(70001) + QByteArray(86, '\0')},
        {kvb::lockrec::DateChange, 1200, 34, QByteArray(103, '\0')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.record);
        kvb::CloseOccLockFile();
        QFile::remove(lockFile());
        kvb::OpenOccLockFile();
        services.lastEntryNo = c.lastEntryNo;
        services.lastEdiEntryNo = c.lastEdiEntryNo;
        ASSERT_TRUE(kvb::LockRec(c.record));
        EXPECT_TRUE(kvb::UnlockRec(c.record));
        EXPECT_EQ(fileBytes(QStringLiteral("data/KVB.OCC")), c.expected);
    }
}

TEST_F(LockFileTest, CounterWrittenAndReadWhileAnotherPostHoldsOneOfItsBytes)
{
    kvb::OpenOccLockFile();
    auto other = otherPost();
    // Record 2 is the second of the four bytes that record 1's counter covers: a post changing
    // the date must not keep the next poster from seeing the entries just posted.
    ASSERT_TRUE(other->tryLock(platform::ByteRange::record(kvb::lockrec::DateChange, 1)));
    services.lastEntryNo = 55;
    ASSERT_TRUE(kvb::LockRec(kvb::lockrec::Posting));
    EXPECT_TRUE(kvb::UnlockRec(kvb::lockrec::Posting));
    EXPECT_EQ(storedCounter(1), 55);
    EXPECT_TRUE(other->tryLock(platform::ByteRange::record(kvb::lockrec::Posting, 1))) << "released";
    other->unlock(platform::ByteRange::record(kvb::lockrec::Posting, 1));

    // The next poster, behind by three entries, waits for them although record 2 is still held.
    services.lastEntryNo = 52;
    services.onYield = [&] {
        if (services.lastEntryNo < 55)
            ++services.lastEntryNo;
    };
    ASSERT_TRUE(kvb::LockRec(kvb::lockrec::Posting));
    EXPECT_EQ(services.lastEntryNo, 55);
}

TEST_F(LockFileTest, PostingWaitsUntilItsDatabaseShowsTheCounterItFinds)
{
    kvb::OpenOccLockFile();
    otherPost()->write(0, lockfileTestCounter(45));
    services.lastEntryNo = 40;
    services.lastEdiEntryNo = 2;
    // The other post's three entries reach this workstation's engine a little later.
    services.onYield = [&] {
        if (services.yields > 1 && services.lastEntryNo < 43)
            ++services.lastEntryNo;
    };
    QElapsedTimer elapsed;
    elapsed.start();
    EXPECT_TRUE(kvb::LockRec(kvb::lockrec::Posting));
    EXPECT_LT(elapsed.elapsed(), 2000);
    EXPECT_EQ(services.lastEntryNo, 43);
    EXPECT_EQ(services.yields, 4);
}

TEST_F(LockFileTest, PostingWaitsFiveSecondsAtMostThenKeepsTheLock)
{
    kvb::OpenOccLockFile();
    otherPost()->write(0, lockfileTestCounter(45));
    services.lastEntryNo = 40;
    QElapsedTimer elapsed;
    elapsed.start();
    EXPECT_TRUE(kvb::LockRec(kvb::lockrec::Posting));
    EXPECT_GE(elapsed.elapsed(), 5000);
    EXPECT_LT(elapsed.elapsed(), 7000);
    EXPECT_TRUE(otherPost()->isLockedElsewhere(platform::ByteRange::record(kvb::lockrec::Posting, 1)));
}

TEST_F(LockFileTest, NoWaitForAZeroCounter)
{
    kvb::OpenOccLockFile();
    services.lastEntryNo = 40;
    EXPECT_TRUE(kvb::LockRec(kvb::lockrec::LeaseSave));
    EXPECT_EQ(services.yields, 1);
}

TEST_F(LockFileTest, ConsultationPostLocksOnlyWhenForced)
{
    kvb::SetProgramExeName(QStringLiteral("Kvbc"));
    kvb::OpenOccLockFile();
    auto other = otherPost();
    const platform::ByteRange posting = platform::ByteRange::record(kvb::lockrec::Posting, 1);

    EXPECT_TRUE(kvb::LockRec(kvb::lockrec::Posting, false));
    EXPECT_EQ(services.yields, 0);
    EXPECT_FALSE(other->isLockedElsewhere(posting));
    EXPECT_FALSE(kvb::UnlockRec(kvb::lockrec::Posting, false));

    EXPECT_TRUE(kvb::LockRec(kvb::lockrec::Posting, true));
    EXPECT_TRUE(other->isLockedElsewhere(posting));
    EXPECT_TRUE(kvb::UnlockRec(kvb::lockrec::Posting, true));
    EXPECT_FALSE(other->isLockedElsewhere(posting));
}

TEST_F(LockFileTest, WithoutLockFileNothingCanBeTaken)
{
    kvb::SetOccLockFilePath(path(QStringLiteral("no such folder/KVB.OCC")));
    kvb::OpenOccLockFile();
    EXPECT_FALSE(kvb::LockRec(kvb::lockrec::FeeInvoices));
    EXPECT_FALSE(kvb::UnlockRec(kvb::lockrec::FeeInvoices));
    EXPECT_TRUE(kvb::IsLockRecBusy(kvb::lockrec::FeeInvoices));
}

// Two real processes, as two workstations posting on the same database.
TEST_F(LockFileTest, PostingLockBetweenTwoProcesses)
{
    kvb::OpenOccLockFile();
    services.lastEntryNo = 40;
    services.lastEdiEntryNo = 2;
    ASSERT_TRUE(kvb::LockRec(kvb::lockrec::Posting));

    kvbtest::ChildProcess child([&](const kvbtest::ChildChannel& parent) {
        kvb::OpenOccLockFile(); // this process's own handle, as another workstation has
        services.onYield = nullptr;
        if (kvb::LockRec(kvb::lockrec::Posting) || !kvb::IsLockRecBusy(kvb::lockrec::Posting))
            return 1;
        parent.send('a');
        if (parent.receive() != 'b')
            return 2;
        // It sees the 42 entries the parent stored: no wait.
        services.lastEntryNo = 42;
        services.lastEdiEntryNo = 0;
        QElapsedTimer elapsed;
        elapsed.start();
        if (!kvb::LockRec(kvb::lockrec::Posting) || elapsed.elapsed() > 1000)
            return 3;
        parent.send('c');
        if (parent.receive() != 'd')
            return 4;
        // It posts three entries, then releases.
        services.lastEntryNo = 45;
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        return kvb::UnlockRec(kvb::lockrec::Posting) ? 0 : 5;
    });
    ASSERT_TRUE(child.started());
    const kvbtest::ChildChannel channel = child.channel();

    ASSERT_EQ(channel.receive(), 'a');
    EXPECT_TRUE(kvb::UnlockRec(kvb::lockrec::Posting));
    EXPECT_EQ(storedCounter(1), 42);
    channel.send('b');

    ASSERT_EQ(channel.receive(), 'c');
    EXPECT_FALSE(kvb::LockRec(kvb::lockrec::Posting));
    EXPECT_TRUE(kvb::IsLockRecBusy(kvb::lockrec::Posting));
    // Once posted, the child's three entries reach this process's engine one yield at a time.
    services.onYield = [&] {
        if (storedCounter(1) == 45 && services.lastEntryNo < 45)
            ++services.lastEntryNo;
    };
    services.lastEntryNo = 42;
    services.lastEdiEntryNo = 0;
    channel.send('d');
    kvb::WaitLockRec(kvb::lockrec::Posting);
    EXPECT_EQ(child.wait(), 0);
    EXPECT_EQ(storedCounter(1), 45);
    EXPECT_EQ(services.lastEntryNo, 45);
    EXPECT_TRUE(kvb::UnlockRec(kvb::lockrec::Posting));
}

} // namespace
