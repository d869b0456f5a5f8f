#include "platform/os/files/filelock.h"
#include "platform/vb/variant/error.h"

#include "tests/support/childprocess.h"
#include "tests/support/temptree.h"

#include <QElapsedTimer>

namespace {

using platform::ByteRange;
using platform::SharedFile;

TEST(ByteRange, RecordsAndOverlaps)
{
    EXPECT_EQ(ByteRange::record(1, 1), (ByteRange{0, 1}));
    EXPECT_EQ(ByteRange::record(14, 1), (ByteRange{13, 1}));
    EXPECT_EQ(ByteRange::record(3, 820), (ByteRange{1640, 820}));
    const struct {
        ByteRange a, b;
        bool overlap;
    } cases[] = {
        {{0, 1}, {1, 1}, false}, {{0, 4}, {1, 1}, true}, {{10, 5}, {0, 10}, false}, {{10, 5}, {0, 11}, true},
        {{100, 0}, {5000, 1}, true}, {{100, 0}, {0, 100}, false}, {{0, 0}, {0, 0}, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.a.overlaps(c.b), c.overlap) << c.a.offset << "+" << c.a.length << " / " << c.b.offset << "+" << c.b.length;
        EXPECT_EQ(c.b.overlaps(c.a), c.overlap);
    }
}

class FileLock : public kvbtest::TempTreeTest {
protected:
    void SetUp() override
    {
        kvbtest::TempTreeTest::SetUp();
        makeFile(QStringLiteral("data/KVB.OCC"), QByteArray(103, '\0'));
        file = path(QStringLiteral("data/KVB.OCC"));
    }

    static void expectRefused(const std::function<void()>& act)
    {
        try {
            act();
            ADD_FAILURE() << "not refused";
        } catch (const platform::Error& e) {
            EXPECT_EQ(e.number(), platform::err::PermissionDenied) << e.what();
        }
    }

    QString file;
};

TEST_F(FileLock, TwoHandlesOfOneProcessContendLikeTwoWindowsHandles)
{
    SharedFile first(file);
    SharedFile second(QStringLiteral("kvb.occ")); // the same file, named as the system may name it
    ASSERT_TRUE(first.tryLock(ByteRange::record(1, 1)));
    EXPECT_FALSE(second.tryLock(ByteRange::record(1, 1)));
    EXPECT_TRUE(second.tryLock(ByteRange::record(2, 1)));
    EXPECT_TRUE(second.isLockedElsewhere({0, 4}));
    EXPECT_FALSE(first.isLockedElsewhere(ByteRange::record(1, 1)));
    EXPECT_FALSE(first.tryLock(ByteRange::record(1, 1))); // Windows refuses a second lock by the same handle too

    first.unlock(ByteRange::record(1, 1));
    EXPECT_TRUE(second.tryLock(ByteRange::record(1, 1)));
    expectRefused([&] { first.unlock(ByteRange::record(1, 1)); }); // not held by this handle
}

TEST_F(FileLock, BytesHeldByAnotherHandleCannotBeReadOrWritten)
{
    SharedFile holder(file);
    SharedFile other(file);
    ASSERT_TRUE(holder.tryLock(ByteRange::record(2, 1)));

    // The entry counter of record 1 spans bytes 1 to 4: refused while record 2 is held elsewhere.
    expectRefused([&] { other.write(0, QByteArray("\x07\0\0\0", 4)); });
    expectRefused([&] { other.read(0, 4); });
    other.write(14, QByteArray("\x2A\0\0\0", 4));
    EXPECT_EQ(holder.read(14, 4), QByteArray("\x2A\0\0\0", 4));
    holder.write(1, "x"); // its own lock never stops the holder
    EXPECT_EQ(other.read(100, 10), QByteArray(3, '\0')); // short at the end of the file
    EXPECT_EQ(other.size(), 103);
}

TEST_F(FileLock, ClosingReleasesAndLockWaitsUpToItsTimeout)
{
    SharedFile waiter(file);
    {
        SharedFile holder(file);
        ASSERT_TRUE(holder.tryLock(ByteRange::wholeFile()));
        int polls = 0;
        QElapsedTimer elapsed;
        elapsed.start();
        EXPECT_FALSE(waiter.lock(ByteRange::record(50, 1), std::chrono::milliseconds(300), [&] { ++polls; },
                                 std::chrono::milliseconds(20)));
        EXPECT_GE(elapsed.elapsed(), 300);
        EXPECT_GE(polls, 5);
    }
    EXPECT_TRUE(waiter.lock(ByteRange::record(50, 1), std::chrono::milliseconds(300)));
}

TEST_F(FileLock, BadInputRaisesInsteadOfReachingTheSystem)
{
    SharedFile handle(file);
    for (const ByteRange& bad : {ByteRange::record(0, 1), ByteRange{5, -1}}) {
        try {
            handle.tryLock(bad);
            ADD_FAILURE() << "accepted";
        } catch (const platform::Error& e) {
            EXPECT_EQ(e.number(), platform::err::InvalidProcedureCall);
        }
    }
    try {
        SharedFile missing(path(QStringLiteral("data/absent.occ")), SharedFile::Creation::OpenExisting);
        ADD_FAILURE() << "opened";
    } catch (const platform::Error& e) {
        EXPECT_EQ(e.number(), platform::err::FileNotFound);
    }
}

TEST_F(FileLock, TwoProcessesContendForARecord)
{
    SharedFile mine(file);
    ASSERT_TRUE(mine.tryLock(ByteRange::record(1, 1)));

    // The other workstation: it reports each outcome as 'y' or 'n'.
    kvbtest::ChildProcess other([this](const kvbtest::ChildChannel& channel) {
        SharedFile theirs(file);
        const auto report = [&](bool outcome) { channel.send(outcome ? 'y' : 'n'); };
        report(theirs.tryLock(ByteRange::record(1, 1)));
        report(theirs.tryLock(ByteRange::record(2, 1)));
        report(theirs.isLockedElsewhere(ByteRange::record(1, 1)));
        if (channel.receive() != 'r') // the first process has released record 1
            return 1;
        report(theirs.lock(ByteRange::record(1, 1), std::chrono::seconds(5)));
        if (channel.receive() != 'q') // hold both until asked to quit
            return 1;
        return 0;
    });
    ASSERT_TRUE(other.started());
    const kvbtest::ChildChannel channel = other.channel();
    EXPECT_EQ(channel.receive(), 'n') << "record 1 held here, refused there";
    EXPECT_EQ(channel.receive(), 'y') << "record 2 is free";
    EXPECT_EQ(channel.receive(), 'y') << "the other process sees record 1 held";
    EXPECT_FALSE(mine.tryLock(ByteRange::record(2, 1)));
    EXPECT_TRUE(mine.isLockedElsewhere(ByteRange::record(2, 1)));

    mine.unlock(ByteRange::record(1, 1));
    channel.send('r');
    EXPECT_EQ(channel.receive(), 'y') << "record 1 taken after the release";
    EXPECT_FALSE(mine.tryLock(ByteRange::record(1, 1)));
    channel.send('q');
    EXPECT_EQ(other.wait(), 0);
    EXPECT_TRUE(mine.tryLock(ByteRange::record(1, 1))) << "the locks of an ended process vanish";
}

} // namespace
