// Eight posts writing one file at once, as an office's workstations do: each a real process
// (a forked copy of this program) editing one shared row and adding entries, with and without
// transactions. What a post was told was written must be there, no counter twice, no 3022, and
// every refusal one of Jet's multi-user answers.
#include "tests/platform/db/dbtestsupport.h"

#include "platform/db/values/daoerrors.h"
#include "platform/db/files/workspace.h"
#include "platform/vb/variant/conversions.h"
#include "platform/vb/variant/error.h"
#include "tests/support/childprocess.h"

#include <QFile>
#include <QSet>
#include <QTextStream>
#include <QThread>
#include <chrono>
#include <iostream>

using platform::db::Workspace;

namespace {

constexpr int kPosts = 8;
constexpr int kRoundsPerPost = 16;

// Edit retried the way EditRec does, for a shorter time inside a transaction: the post holding
// that row cannot write it while this one keeps the file.
void severalpostsEdit(Recordset& rs, bool inTransaction)
{
    const auto limit = std::chrono::steady_clock::now() + std::chrono::milliseconds(inTransaction ? 200 : 10000);
    for (;;) {
        try {
            rs.Edit();
            return;
        } catch (const platform::Error& error) {
            if (error.number() != db::jeterr::RecordLocked || std::chrono::steady_clock::now() >= limit)
                throw;
        }
        QThread::usleep(500);
    }
}

// One post's rounds; its log holds "E value" for each increment it was told was written,
// "A num noecr" for each entry, "R number" for each refusal. Exit code 0 unless something else
// than Jet's multi-user answers came.
void severalpostsRounds(const QString& path, QTextStream& log, int post);

int severalpostsRun(const QString& path, const QString& logPath, int post)
{
    QFile logFile(logPath);
    if (!logFile.open(QIODevice::WriteOnly))
        return 2;
    QTextStream log(&logFile);
    try {
        severalpostsRounds(path, log, post);
    } catch (const platform::Error& error) {
        log << "X " << error.number() << ' ' << error.description() << '\n';
        return 3;
    }
    return 0;
}

void severalpostsRounds(const QString& path, QTextStream& log, int post)
{
    Database db = Database::Open(path);
    Workspace& workspace = Workspace::Default();
    for (int round = 0; round < kRoundsPerPost; ++round) {
        const bool inTransaction = round % 2 == 1;
        const int noecr = post * 1000 + round;
        // The shared "next number": read, add one, write back.
        Recordset counter;
        bool begun = false;
        try {
            counter = db.OpenRecordset("SELECT * FROM COMPTEUR WHERE ID=1", db::dbOpenDynaset);
            if (inTransaction) {
                workspace.BeginTrans();
                begun = true;
            }
            severalpostsEdit(counter, inTransaction);
            const int value = platform::CLng(counter.Value("VAL")) + 1;
            counter.SetValue("VAL", value);
            counter.Update();
            if (inTransaction)
                workspace.CommitTrans();
            log << "E " << value << '\n';
        } catch (const platform::Error& error) {
            if (!counter.isNothing() && counter.EditMode() != db::dbEditNone)
                counter.CancelUpdate();
            if (begun)
                workspace.Rollback();
            log << "R " << error.number() << '\n';
        }
        if (!counter.isNothing())
            counter.Close();
        // A new entry, its counter read before Update as the system's routines do.
        Recordset entries;
        begun = false;
        try {
            entries = db.OpenRecordset(round % 4 < 2 ? "ECR" : "SELECT * FROM ECR", round % 4 < 2 ? 0 : db::dbOpenDynaset);
            if (inTransaction) {
                workspace.BeginTrans();
                begun = true;
            }
            entries.AddNew();
            const int num = platform::CLng(entries.Value("NUM"));
            entries.SetValue("NOECR", noecr);
            entries.SetValue("LIBELLE", QStringLiteral("POSTE %1").arg(post));
            entries.Update();
            if (inTransaction)
                workspace.CommitTrans();
            log << "A " << num << ' ' << noecr << '\n';
        } catch (const platform::Error& error) {
            if (!entries.isNothing() && entries.EditMode() != db::dbEditNone)
                entries.CancelUpdate();
            if (begun)
                workspace.Rollback();
            log << "R " << error.number() << '\n';
        }
        if (!entries.isNothing())
            entries.Close();
        log.flush();
    }
}

class SeveralPostsTest : public dbtest::DbTest {};

TEST_F(SeveralPostsTest, EightPostsLoseNoWriteAndNeverShareACounter)
{
    {
        Database db = CreateEntries();
        db.Execute("CREATE TABLE COMPTEUR (ID LONG, VAL LONG)");
        db.Execute("INSERT INTO COMPTEUR (ID, VAL) VALUES (1, 0)");
    }
    // No database is open here when the posts are forked: they must not share this process's
    // locks.
    std::vector<std::unique_ptr<kvbtest::ChildProcess>> posts;
    for (int post = 1; post <= kPosts; ++post) {
        const QString log = Path(QStringLiteral("poste%1.log").arg(post));
        posts.push_back(std::make_unique<kvbtest::ChildProcess>(
            [this, log, post](const kvbtest::ChildChannel&) { return severalpostsRun(Path("KVB.MDB"), log, post); }));
        ASSERT_TRUE(posts.back()->started());
    }
    for (auto& post : posts)
        EXPECT_EQ(post->wait(), 0);

    QList<int> increments;
    QHash<int, int> entries; // NUM -> NOECR, as each post was told
    int refusals = 0;
    for (int post = 1; post <= kPosts; ++post) {
        QFile file(Path(QStringLiteral("poste%1.log").arg(post)));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        for (const QByteArray& line : file.readAll().split('\n')) {
            const QList<QByteArray> parts = line.split(' ');
            if (parts.first() == "E") {
                increments.append(parts[1].toInt());
            } else if (parts.first() == "A") {
                EXPECT_FALSE(entries.contains(parts[1].toInt())) << "counter given twice: " << parts[1].constData();
                entries.insert(parts[1].toInt(), parts[2].toInt());
            } else if (parts.first() == "X") {
                ADD_FAILURE() << line.constData();
            } else if (parts.first() == "R") {
                ++refusals;
                const int number = parts[1].toInt();
                EXPECT_TRUE(number == db::jeterr::RecordLocked || number == db::jeterr::WriteConflict
                            || number == db::jeterr::Locked)
                    << "refused with " << number;
            }
        }
    }
    EXPECT_GT(entries.size(), kPosts * kRoundsPerPost / 2);
    EXPECT_GT(increments.size(), kPosts * kRoundsPerPost / 2);

    Database db = Database::Open(Path("KVB.MDB"));
    // Every increment told written is there, none was handed out twice.
    Recordset counter = db.OpenRecordset("SELECT VAL FROM COMPTEUR WHERE ID=1", db::dbOpenSnapshot);
    EXPECT_EQ(platform::CLng(counter.Value("VAL")), increments.size());
    const QSet<int> distinct(increments.begin(), increments.end());
    EXPECT_EQ(distinct.size(), increments.size());
    // Every entry told written is there under the counter its post read before Update.
    Recordset rows = db.OpenRecordset("SELECT NUM, NOECR FROM ECR", db::dbOpenSnapshot);
    int stored = 0;
    for (; !rows.Eof(); rows.MoveNext()) {
        ++stored;
        const int num = platform::CLng(rows.Value("NUM"));
        ASSERT_TRUE(entries.contains(num)) << "an entry no post was told of: " << num;
        EXPECT_EQ(entries.value(num), platform::CLng(rows.Value("NOECR")));
    }
    EXPECT_EQ(stored, entries.size());
    std::cout << "refusals: " << refusals << std::endl;
}

// Eight posts opening the year at once, again and again, each writing an entry of many lines in
// a transaction between its open and its close, as an office's workstations start their day: an
// open that meets another post's write waits for it, and none is told a disk error or a lock.
// The engine's own wait is made short, so that the writes outlast it as a long posting does.
TEST_F(SeveralPostsTest, EightPostsOpeningAtOnceEachOpenAndWrite)
{
    {
        Database db = CreateEntries();
    }
    constexpr int kOpenings = 10;
    constexpr int kLines = 200;
    std::vector<std::unique_ptr<kvbtest::ChildProcess>> posts;
    for (int post = 1; post <= kPosts; ++post) {
        const QString log = Path(QStringLiteral("ouverture%1.log").arg(post));
        posts.push_back(std::make_unique<kvbtest::ChildProcess>([this, log, post](const kvbtest::ChildChannel&) {
            QFile file(log);
            if (!file.open(QIODevice::WriteOnly))
                return 2;
            db::SetDefaultBusyTimeout(5);
            for (int opening = 0; opening < kOpenings; ++opening) {
                const char* step = "ouverture";
                try {
                    Database db = Database::Open(Path("KVB.MDB"));
                    step = "écriture";
                    // The posting waits for the write lock (and its commit for the readers) as
                    // the program's postings do with the engine's usual wait.
                    const auto waited = [](const std::function<void()>& step) {
                        while (ErrorOf(step) == db::jeterr::Locked)
                            QThread::usleep(500);
                    };
                    waited([] { Workspace::Default().BeginTrans(); });
                    for (int line = 0; line < kLines; ++line)
                        AddEntry(db, post * 1000 + opening, QStringLiteral("411000"), line);
                    waited([] { Workspace::Default().CommitTrans(); });
                    db.Close();
                } catch (const platform::Error& error) {
                    file.write(QStringLiteral("%1 %2 %3\n").arg(QString::fromUtf8(step)).arg(error.number()).arg(error.description()).toUtf8());
                    return 3;
                }
            }
            return 0;
        }));
        ASSERT_TRUE(posts.back()->started());
    }
    for (int post = 1; post <= kPosts; ++post) {
        EXPECT_EQ(posts[size_t(post - 1)]->wait(), 0);
        QFile log(Path(QStringLiteral("ouverture%1.log").arg(post)));
        ASSERT_TRUE(log.open(QIODevice::ReadOnly));
        EXPECT_EQ(log.readAll(), QByteArray());
    }
    Database db = Database::Open(Path("KVB.MDB"));
    EXPECT_EQ(db.OpenRecordset("ECR").RecordCount(), kPosts * kOpenings * kLines);
}

// One entry added through the table, its counter read before Update as the system's routines do.
int severalpostsAddEntry(Recordset& entries, int noecr)
{
    entries.AddNew();
    const int num = platform::CLng(entries.Value("NUM"));
    entries.SetValue("NOECR", noecr);
    entries.Update();
    return num;
}

// A post holding the file in a transaction keeps its counter to itself; killed in the middle of
// a transaction (after committing a first one longer than the numbers it reserves at a time),
// the other post, which kept the file open all along, never gets one of the numbers it gave.
TEST_F(SeveralPostsTest, AKilledPostsCountersAreNeverGivenAgain)
{
    {
        Database db = CreateEntries();
    }
    const QString given = Path("given.log");
    auto killed = std::make_unique<kvbtest::ChildProcess>([&](const kvbtest::ChildChannel& channel) {
        if (channel.receive() != 'g')
            return 1;
        Database db = Database::Open(Path("KVB.MDB"));
        Recordset entries = db.OpenRecordset("ECR", 0);
        QFile log(given);
        if (!log.open(QIODevice::WriteOnly))
            return 2;
        Workspace& workspace = Workspace::Default();
        workspace.BeginTrans();
        for (int i = 1; i <= 700; ++i)
            log.write("C " + QByteArray::number(severalpostsAddEntry(entries, 1)) + '\n');
        workspace.CommitTrans();
        workspace.BeginTrans();
        for (int i = 1; i <= 3; ++i)
            log.write("U " + QByteArray::number(severalpostsAddEntry(entries, 2)) + '\n');
        log.flush();
        channel.send('1');
        channel.receive(60000);
        return 0; // killed before
    });
    kvbtest::ChildProcess other([&](const kvbtest::ChildChannel& channel) {
        Database db = Database::Open(Path("KVB.MDB"));
        channel.send('o');
        if (channel.receive(60000) != 'g')
            return 1;
        Recordset entries = db.OpenRecordset("ECR", 0);
        QString numbers;
        Workspace::Default().BeginTrans();
        numbers += QString::number(severalpostsAddEntry(entries, 3)) + ' ';
        numbers += QString::number(severalpostsAddEntry(entries, 3)) + ' ';
        Workspace::Default().CommitTrans();
        numbers += QString::number(severalpostsAddEntry(entries, 4));
        QFile log(Path("other.log"));
        return log.open(QIODevice::WriteOnly) && log.write(numbers.toLatin1()) > 0 ? 0 : 2;
    });
    ASSERT_TRUE(killed->started() && other.started());
    ASSERT_EQ(other.channel().receive(), 'o');
    killed->channel().send('g');
    ASSERT_EQ(killed->channel().receive(60000), '1');
    killed.reset(); // SIGKILL, inside its second transaction
    other.channel().send('g');
    ASSERT_EQ(other.wait(), 0);

    QSet<int> committed;
    QSet<int> handedOut;
    QFile log(given);
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    for (const QByteArray& line : log.readAll().split('\n')) {
        if (line.isEmpty())
            continue;
        handedOut.insert(line.mid(2).toInt());
        if (line.startsWith('C'))
            committed.insert(line.mid(2).toInt());
    }
    ASSERT_EQ(committed.size(), 700);
    ASSERT_EQ(handedOut.size(), 703);
    QFile otherLog(Path("other.log"));
    ASSERT_TRUE(otherLog.open(QIODevice::ReadOnly));
    const QList<QByteArray> others = otherLog.readAll().split(' ');
    ASSERT_EQ(others.size(), 3);
    for (const QByteArray& number : others)
        EXPECT_FALSE(handedOut.contains(number.toInt())) << "given again: " << number.constData();

    Database db = Database::Open(Path("KVB.MDB"));
    Recordset rows = db.OpenRecordset("SELECT NUM, NOECR FROM ECR", db::dbOpenSnapshot);
    int stored = 0;
    for (; !rows.Eof(); rows.MoveNext()) {
        ++stored;
        const int num = platform::CLng(rows.Value("NUM"));
        const int noecr = platform::CLng(rows.Value("NOECR"));
        if (noecr == 1)
            EXPECT_TRUE(committed.contains(num));
        else
            EXPECT_TRUE(others.contains(QByteArray::number(num))) << num;
    }
    EXPECT_EQ(stored, 703);
}

TEST_F(SeveralPostsTest, RowInEditIsLockedForEditAndDeleteAndAStaleUpdateIsRefused)
{
    {
        Database db = CreateEntries();
        AddEntry(db, 1, "512", 10);
    }
    // The other post is another process, forked while this one has nothing open; its Edit
    // meets the lock until this one's Update.
    kvbtest::ChildProcess other([this](const kvbtest::ChildChannel& channel) {
        Database otherDb = Database::Open(Path("KVB.MDB"));
        Recordset rs = otherDb.OpenRecordset("SELECT * FROM ECR", db::dbOpenDynaset);
        channel.receive();
        const int whileHeld = ErrorOf([&] { rs.Edit(); });
        const int deleteWhileHeld = ErrorOf([&] { rs.Delete(); });
        channel.send('1');
        channel.receive();
        rs.Edit();
        return whileHeld == db::jeterr::RecordLocked && deleteWhileHeld == db::jeterr::RecordLocked
                && rs.Value("MT").number() == 20.0
            ? 0
            : 1;
    });
    Database db = Database::Open(Path("KVB.MDB"));
    Recordset mine = db.OpenRecordset("SELECT * FROM ECR", db::dbOpenDynaset);
    mine.Edit();
    mine.SetValue("MT", 20.0);
    other.channel().send('0');
    ASSERT_EQ(other.channel().receive(), '1');
    mine.Update();
    other.channel().send('2');
    EXPECT_EQ(other.wait(), 0);

    // A row changed by an action query between Edit and Update is not written over.
    mine.Edit();
    mine.SetValue("MT", 30.0);
    db.Execute("UPDATE ECR SET MT=40");
    EXPECT_EQ(ErrorOf([&] { mine.Update(); }), db::jeterr::WriteConflict);
    mine.CancelUpdate();
    mine.Move(0);
    EXPECT_EQ(mine.Value("MT").number(), 40.0);
}

} // namespace
