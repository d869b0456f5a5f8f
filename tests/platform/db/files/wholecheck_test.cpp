// A year's file opened for writing is read whole when its side file says a check is due (a
// session that ended without closing the file, no check yet today, another file put in its
// place) and not at every open: a page damaged mid-file is then refused before anything writes.
#include "tests/platform/db/dbtestsupport.h"

#include "platform/db/files/integrity.h"
#include "platform/db/files/openlock.h"
#include "platform/db/files/workspace.h"
#include "platform/db/values/daoerrors.h"
#include "platform/vb/variant/error.h"
#include "tests/support/childprocess.h"

#include <QFile>
#include <QRegularExpression>
#include <fcntl.h>
#include <chrono>
#include <functional>
#include <thread>
#include <sys/stat.h>
#include <sqlite3.h>

namespace {

class WholeCheckTest : public dbtest::DbTest {
protected:
    // A year of many pages, closed cleanly the day it was made.
    void MakeYear()
    {
        Database db = CreateEntries();
        // A text index, compared by the database's own collation, as a year's are.
        db.Execute("CREATE INDEX CPT ON ECR(CPT)");
        for (int i = 0; i < 2000; ++i)
            AddEntry(db, i, QStringLiteral("411%1").arg(i % 50), i, QString(60, QLatin1Char('L')));
        db.Close();
    }

    // One page overwritten, the middle one unless named (numbered from 1); with unseen, the file
    // keeps its time (a fault of the disk rather than a program writing it).
    void DamageAPage(bool unseen = true, qint64 page = 0)
    {
        const QByteArray name = QFile::encodeName(Path("KVB.MDB"));
        struct stat before = {};
        ASSERT_EQ(::stat(name.constData(), &before), 0);
        {
            QFile file(Path("KVB.MDB"));
            ASSERT_TRUE(file.open(QIODevice::ReadWrite));
            const QByteArray header = file.read(100);
            const qint64 pageSize = (quint8(header[16]) << 8) | quint8(header[17]);
            ASSERT_TRUE(file.seek(page > 0 ? (page - 1) * pageSize : file.size() / pageSize / 2 * pageSize));
            file.write(QByteArray(int(pageSize), '\x5a'));
        }
        // Unseen, the file keeps its time; seen, its time moves as another program's write moves it
        // (a second later: the clock's tick may be coarser than the test's few milliseconds).
        struct timespec times[2] = {before.st_atim, before.st_mtim};
        if (!unseen)
            times[1].tv_sec += 1;
        ASSERT_EQ(::utimensat(AT_FDCWD, name.constData(), times, 0), 0);
    }

    // The table's first page overwritten, unseen: every statement on the table reads it first.
    void DamageRootPageOf(const char* table)
    {
        sqlite3* raw = nullptr;
        ASSERT_EQ(sqlite3_open_v2(QFile::encodeName(Path("KVB.MDB")).constData(), &raw, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
        sqlite3_stmt* query = nullptr;
        sqlite3_prepare_v2(raw, "SELECT rootpage FROM sqlite_schema WHERE name = ?", -1, &query, nullptr);
        sqlite3_bind_text(query, 1, table, -1, SQLITE_STATIC);
        ASSERT_EQ(sqlite3_step(query), SQLITE_ROW);
        const qint64 root = sqlite3_column_int64(query, 0);
        sqlite3_finalize(query);
        sqlite3_close(raw);
        DamageAPage(true, root);
    }

    // The last check whole dated an earlier day, every session since closed cleanly.
    void CheckedAnEarlierDay()
    {
        QFile side(db::OpenLock::SideFilePath(Path("KVB.MDB")));
        ASSERT_TRUE(side.open(QIODevice::ReadWrite));
        QString text = QString::fromLatin1(side.readAll());
        ASSERT_TRUE(text.contains(QStringLiteral("!CHECKED\t")));
        text.replace(QRegularExpression(QStringLiteral("!CHECKED\t\\d{8}")), QStringLiteral("!CHECKED\t20000101"));
        side.resize(0);
        side.seek(0);
        side.write(text.toLatin1());
    }

    QByteArray FileBytes(const QString& name) const
    {
        QFile file(Path(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

struct CheckDueCase {
    const char* why;
    std::function<void(const QString& year)> leave; // what happened since the last check
    bool damageUnseen = true;                   // the damage leaves the file's time as it was
};

// The ways a check falls due at the open itself (something makes the file suspect), each leaving the damaged page to be found at the next open for
// writing: the open is refused with the French message and the file stays as it was.
TEST_F(WholeCheckTest, ADamagedPageIsRefusedAtTheOpenAChecksFallsDueAt)
{
    const std::vector<CheckDueCase> cases = {
        {"a post killed with the file open",
         [](const QString& year) {
             kvbtest::ChildProcess post([&year](const kvbtest::ChildChannel&) {
                 Database db = Database::Open(year);
                 ::_exit(0); // no close: the process ends as a killed one does
                 return 0;
             });
             ASSERT_EQ(post.wait(), 0);
         }},
        {"another program wrote the file after the last close", [](const QString&) {}, false},
        {"no side file (a year copied in)",
         [](const QString& year) { ASSERT_TRUE(QFile::remove(db::OpenLock::SideFilePath(year))); }},
        {"another file put in its place, its times kept (a backup restored)",
         [](const QString& year) {
             const QByteArray name = QFile::encodeName(year);
             struct stat kept = {};
             ASSERT_EQ(::stat(name.constData(), &kept), 0);
             const QString restored = year + QStringLiteral(".copie");
             ASSERT_TRUE(QFile::copy(year, restored));
             ASSERT_TRUE(QFile::remove(year));
             ASSERT_TRUE(QFile::rename(restored, year));
             struct timespec times[2] = {kept.st_atim, kept.st_mtim};
             ASSERT_EQ(::utimensat(AT_FDCWD, name.constData(), times, 0), 0);
         }},
    };
    for (const CheckDueCase& due : cases) {
        SCOPED_TRACE(due.why);
        QFile::remove(Path("KVB.MDB"));
        QFile::remove(db::OpenLock::SideFilePath(Path("KVB.MDB")));
        MakeYear();
        due.leave(Path("KVB.MDB"));
        DamageAPage(due.damageUnseen);
        const QByteArray before = FileBytes("KVB.MDB");

        try {
            Database db = Database::Open(Path("KVB.MDB"));
            ADD_FAILURE() << "opened for writing";
        } catch (const platform::Error& error) {
            EXPECT_EQ(error.number(), db::jeterr::DamagedFile);
            EXPECT_TRUE(error.description().startsWith(QStringLiteral("Le fichier '")));
            EXPECT_TRUE(error.description().contains(QStringLiteral("est endommagé")));
            EXPECT_TRUE(error.description().contains(QStringLiteral("utilitaires de démarrage")));
        }
        EXPECT_EQ(FileBytes("KVB.MDB"), before);
        // Refused again at the next open: a refusal does not count as a check.
        EXPECT_EQ(ErrorOf([this] { Database::Open(Path("KVB.MDB")); }), db::jeterr::DamagedFile);
        // Read-only, nothing can be written: no check.
        EXPECT_EQ(ErrorOf([this] { Database::Open(Path("KVB.MDB"), false, true).Close(); }), 0);
    }
}

// The day's turn alone holds back neither the open nor the first write: the file is read whole
// beside the session. A write whose own pages are damaged is refused at once, nothing written; a
// damage elsewhere lets the writes made before the check's answer go on, on pages they found
// sound, and refuses every write after it, and every open after it checks the file first.
TEST_F(WholeCheckTest, TheDaysCheckRefusesWritesOfADamagedFileWithoutHoldingTheFirstBack)
{
    const auto refused = [](const std::function<void()>& write) {
        try {
            write();
        } catch (const platform::Error& error) {
            EXPECT_EQ(error.number(), db::jeterr::DamagedFile);
            EXPECT_TRUE(error.description().contains(QStringLiteral("est endommagé")));
            EXPECT_TRUE(error.description().contains(QStringLiteral("utilitaires de démarrage")));
            return true;
        }
        return false;
    };
    const auto update = [](Database& db, bool inTransaction) {
        const QString sql = QStringLiteral("UPDATE ECR SET LIBELLE = 'X' WHERE NUM = 1");
        if (!inTransaction) {
            db.Execute(sql);
            return;
        }
        db::Workspace::Default().BeginTrans();
        try {
            db.Execute(sql);
            db::Workspace::Default().CommitTrans();
        } catch (...) {
            db::Workspace::Default().Rollback();
            throw;
        }
    };
    for (const bool onTheWritesPage : {true, false}) {
        SCOPED_TRACE(onTheWritesPage);
        QFile::remove(Path("KVB.MDB"));
        QFile::remove(db::OpenLock::SideFilePath(Path("KVB.MDB")));
        MakeYear();
        CheckedAnEarlierDay();
        if (onTheWritesPage)
            DamageRootPageOf("ECR");
        else
            DamageAPage();
        const QByteArray before = FileBytes("KVB.MDB");
        {
            Database db = Database::Open(Path("KVB.MDB"));
            if (onTheWritesPage) {
                // A lone statement, then a transaction.
                for (const bool inTransaction : {false, true})
                    EXPECT_TRUE(refused([&] { update(db, inTransaction); })) << inTransaction;
                EXPECT_EQ(FileBytes("KVB.MDB"), before);
            } else {
                // Writes go on until the check's answer, and none after it.
                const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(20);
                bool answered = false;
                while (!answered && std::chrono::steady_clock::now() < limit) {
                    answered = refused([&] { update(db, false); });
                    std::this_thread::sleep_for(std::chrono::milliseconds(5));
                }
                ASSERT_TRUE(answered);
                const QByteArray refusedAt = FileBytes("KVB.MDB");
                for (const bool inTransaction : {false, true})
                    EXPECT_TRUE(refused([&] { update(db, inTransaction); })) << inTransaction;
                EXPECT_EQ(FileBytes("KVB.MDB"), refusedAt);
            }
            db.Close();
        }
        // The next open checks the file at the open and refuses it.
        EXPECT_EQ(ErrorOf([this] { Database::Open(Path("KVB.MDB")); }), db::jeterr::DamagedFile);
    }
}

// A whole file found so by the day's check: writes go on, and the check counts for the day, also
// when the session only read.
TEST_F(WholeCheckTest, TheDaysCheckOfAWholeFileCountsForTheDay)
{
    MakeYear();
    for (bool writes : {true, false}) {
        SCOPED_TRACE(writes);
        CheckedAnEarlierDay();
        {
            Database db = Database::Open(Path("KVB.MDB"));
            if (writes)
                db.Execute(QStringLiteral("UPDATE ECR SET LIBELLE = 'X' WHERE NUM = 1"));
            else
                std::this_thread::sleep_for(std::chrono::milliseconds(500));
            db.Close();
        }
        QFile side(db::OpenLock::SideFilePath(Path("KVB.MDB")));
        ASSERT_TRUE(side.open(QIODevice::ReadOnly));
        EXPECT_FALSE(side.readAll().contains("!CHECKED\t20000101"));
    }
}

// Once checked today, every session since closed cleanly and nothing else having written the
// file, an open reads nothing whole (a page spoilt since by the disk goes unseen until the next
// day's check): the opening's cost does not grow with the year.
TEST_F(WholeCheckTest, ACleanlyClosedYearCheckedTodayIsNotReadWholeAgain)
{
    MakeYear();
    // Another post (forked while nothing is open here) opens and closes the file cleanly.
    kvbtest::ChildProcess post([this](const kvbtest::ChildChannel&) {
        Database db = Database::Open(Path("KVB.MDB"));
        db.Close();
        return 0;
    });
    ASSERT_EQ(post.wait(), 0);
    Database::Open(Path("KVB.MDB")).Close();
    DamageAPage();
    EXPECT_EQ(ErrorOf([this] { Database::Open(Path("KVB.MDB")).Close(); }), 0);
}

// A post killed while another keeps the file open is still seen by the next open.
TEST_F(WholeCheckTest, APostKilledWhileAnotherWorksIsSeenByTheNextOpen)
{
    MakeYear();
    kvbtest::ChildProcess kept([this](const kvbtest::ChildChannel& channel) {
        Database db = Database::Open(Path("KVB.MDB"));
        channel.send('o');
        channel.receive();
        db.Close();
        return 0;
    });
    ASSERT_EQ(kept.channel().receive(), 'o');
    kvbtest::ChildProcess killed([this](const kvbtest::ChildChannel&) {
        Database db = Database::Open(Path("KVB.MDB"));
        ::_exit(0);
        return 0;
    });
    ASSERT_EQ(killed.wait(), 0);
    DamageAPage();
    EXPECT_EQ(ErrorOf([this] { Database::Open(Path("KVB.MDB")); }), db::jeterr::DamagedFile);
    kept.channel().send('c');
    EXPECT_EQ(kept.wait(), 0);
}

// A page damaged while another post holds the year (its time moved, as a tool's or a fault's write
// moves it): whatever the holding post does next, the holder's next write and the next opening
// find the file moved without any post's note and refuse it before anything is written. The
// holder's own writes, noted, are no such move.
TEST_F(WholeCheckTest, APageDamagedWhileAnotherPostHoldsTheYearIsRefusedBeforeAnyWrite)
{
    const struct {
        const char* why;
        bool writesBefore; // the holder wrote (and noted it) before the damage
        char then;         // after it: 'i' stays idle, 'w' writes, 'c' closes
        bool damageSeen;   // the damage moves the file's time
        bool refused;      // the next opening refuses the file
    } cases[] = {
        {"the holder idle", false, 'i', true, true},
        {"the holder had written before", true, 'i', true, true},
        {"the holder writes after it", true, 'w', true, true},
        {"the holder closes after it", true, 'c', true, true},
        // Only the holder's noted writes moved the file: nothing is read whole (the damage that
        // keeps the file's time waits for the next day's check).
        {"only the holder's writes", true, 'i', false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        QFile::remove(Path("KVB.MDB"));
        QFile::remove(db::OpenLock::SideFilePath(Path("KVB.MDB")));
        MakeYear();
        kvbtest::ChildProcess holder([this, &c](const kvbtest::ChildChannel& channel) {
            Database db = Database::Open(Path("KVB.MDB"));
            if (c.writesBefore)
                db.Execute(QStringLiteral("UPDATE ECR SET LIBELLE = 'AVANT' WHERE NUM = 2"));
            channel.send('o');
            const char then = channel.receive();
            char answer = 'k';
            if (then == 'w')
                answer = ErrorOf([&db] { db.Execute(QStringLiteral("UPDATE ECR SET LIBELLE = 'APRES' WHERE NUM = 3")); })
                                 == db::jeterr::DamagedFile
                             ? 'r'
                             : 'k';
            if (then == 'c')
                db.Close();
            channel.send(answer);
            channel.receive();
            return 0;
        });
        ASSERT_EQ(holder.channel().receive(), 'o');
        DamageAPage(!c.damageSeen);
        holder.channel().send(c.then);
        const char answer = holder.channel().receive();
        if (c.then == 'w')
            EXPECT_EQ(answer, 'r') << "the holder's write refused";
        const QByteArray before = FileBytes("KVB.MDB");
        EXPECT_EQ(ErrorOf([this] { Database::Open(Path("KVB.MDB")).Close(); }), c.refused ? db::jeterr::DamagedFile : 0);
        if (c.refused)
            EXPECT_EQ(FileBytes("KVB.MDB"), before);
        holder.channel().send('e');
        EXPECT_EQ(holder.wait(), 0);
    }
}

// The repair opens the damaged file all the same: it is the road the refusal offers.
TEST_F(WholeCheckTest, TheRepairStillOpensADamagedFile)
{
    MakeYear();
    ASSERT_TRUE(QFile::remove(db::OpenLock::SideFilePath(Path("KVB.MDB"))));
    DamageAPage();
    const db::IntegrityReport report = db::RepairDatabase(Path("KVB.MDB"));
    EXPECT_FALSE(report.ok);
    ASSERT_FALSE(report.problems.isEmpty());
    EXPECT_FALSE(report.problems.first().startsWith(QString::number(db::jeterr::DamagedFile)));
}

} // namespace
