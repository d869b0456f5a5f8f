// Files that are not sound databases: each is refused at once with a French message, and a
// journal left by a post that stopped in the middle of a write is rolled back, never taken for
// damage.
#include "tests/platform/db/dbtestsupport.h"

#include "platform/db/values/daoerrors.h"
#include "platform/db/files/workspace.h"
#include "platform/vb/variant/error.h"
#include "tests/support/childprocess.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>

namespace {

class DamagedFilesTest : public dbtest::DbTest {};

TEST_F(DamagedFilesTest, EachDamagedFileIsRefusedAtOnceWithAFrenchMessage)
{
    const struct {
        const char* name;
        QByteArray content; // written as the database file
        bool folder;        // a folder in place of the file
        int error;
    } cases[] = {
        {"zero bytes", QByteArray(), false, db::jeterr::UnrecognizedFormat},
        {"foreign file", QByteArray("Ceci n'est pas une base de données.\r\n").repeated(200), false,
         db::jeterr::UnrecognizedFormat},
        {"cut database", QByteArray("SQLite format 3\0", 16) + QByteArray(84, '\x01'), false,
         db::jeterr::UnrecognizedFormat},
        {"folder", QByteArray(), true, db::jeterr::UnrecognizedFormat},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = Path(QString::fromLatin1(c.name).replace(u' ', u'_') + QStringLiteral(".MDB"));
        if (c.folder) {
            ASSERT_TRUE(QDir().mkpath(path));
        } else {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(c.content);
        }
        for (const bool readOnly : {false, true}) {
            QElapsedTimer elapsed;
            elapsed.start();
            try {
                Database::Open(path, false, readOnly);
                ADD_FAILURE() << "opened";
            } catch (const platform::Error& error) {
                EXPECT_EQ(error.number(), c.error);
                EXPECT_EQ(error.description(), db::JetErrorText(c.error, path));
            }
            EXPECT_LT(elapsed.elapsed(), 3000);
        }
    }
}

TEST_F(DamagedFilesTest, JournalOfAStoppedPostIsRolledBackByAReadOnlyOpen)
{
    {
        Database db = CreateEntries();
        AddEntry(db, 1, "512", 10);
    }
    // The other post writes in a transaction and is killed before it commits.
    {
        kvbtest::ChildProcess post([this](const kvbtest::ChildChannel& channel) {
            Database db = Database::Open(Path("KVB.MDB"));
            db::Workspace::Default().BeginTrans();
            for (int i = 0; i < 2000; ++i)
                db.Execute("INSERT INTO ECR (NOECR, LIBELLE) VALUES (?, ?)", {i, QString(60, u'X')});
            db.Execute("UPDATE ECR SET MT=99");
            channel.send('w');
            channel.receive(60000);
            return 0;
        });
        ASSERT_EQ(post.channel().receive(), 'w');
    } // killed
    ASSERT_TRUE(QFile::exists(Path("KVB.MDB-journal")));

    Database readOnly = Database::Open(Path("KVB.MDB"), false, true);
    Recordset rs = readOnly.OpenRecordset("SELECT count(*) AS N, max(MT) AS M FROM ECR", db::dbOpenSnapshot);
    EXPECT_EQ(rs.Value("N").number(), 1);
    EXPECT_EQ(rs.Value("M").number(), 10);
    EXPECT_TRUE(readOnly.CheckIntegrity().ok);
}

} // namespace
