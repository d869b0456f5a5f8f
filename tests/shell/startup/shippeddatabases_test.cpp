#include "shell/startup/shippeddatabases.h"

#include "core/files/zip/ziparchive.h"
#include "core/settings/programini.h"
#include "core/users/passwordhash.h"
#include "platform/db/files/database.h"
#include "platform/db/recordset/field.h"
#include "platform/db/recordset/recordset.h"
#include "platform/db/tabledefs/tabledef.h"
#include "platform/os/paths/paths.h"
#include "platform/os/paths/pathtext.h"
#include "platform/vb/variant/conversions.h"
#include "shell/opener/programrecordsets.h"
#include "shell/startup/firstrun.h"
#include "shell/startup/programservices.h"
#include "tests/core/programtreefixture.h"
#include "tests/support/qstringprint.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <map>

namespace {

// What a first start leaves, to compare: each file of the data folder by its path in it, a database
// as its tables' sorted rows, another file as its bytes; the opener's model; the workstation's
// number. The texts naming the data folder name "<data>", a password hash whether it checks.
using FirstStartResult = std::map<QString, QStringList>;

class ShippedDatabasesTest : public kvbtest::ProgramTreeTest {
protected:
    void SetUp() override
    {
        ProgramTreeTest::SetUp();
        kvb::InstallProgramServices();
    }

    // A first start on an empty folder of the tree, the drives and the settings empty as on a new
    // workstation; shipped: the shipped databases' folder, empty for none.
    FirstStartResult firstStart(const QString& folder, const QDate& today, const QString& shipped)
    {
        QDir(path(QStringLiteral("drives"))).removeRecursively();
        QDir().mkpath(path(QStringLiteral("drives")));
        QFile::remove(path(QStringLiteral("windows/KVB.INI")));
        // The office's own default password, which the years shipped cannot know.
        kvb::WriteProgramParam(QStringLiteral("MDPADMIN"), QStringLiteral("4242"));
        platform::ProgramFolders::setData(path(folder));
        EXPECT_TRUE(kvb::PrepareFirstRun(path(folder), today, shipped));
        const QString data = platform::WithTrailingBackslash(platform::ToWindowsPath(path(folder)));
        FirstStartResult result;
        for (QDirIterator it(path(folder), QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
            const QString file = it.next();
            // An archive series bears the name of its folder.
            QString name = QDir(path(folder)).relativeFilePath(file);
            if (name.startsWith(folder))
                name.replace(0, folder.size(), QStringLiteral("<folder>"));
            result[name] = contents(file, data);
        }
        result[QStringLiteral("<model>")] = contents(platform::MapPath(kvb::CptNumModelPath), data);
        result[QStringLiteral("<USER>")] = QStringList{kvb::ReadProgramParam(QStringLiteral("USER"), QString())};
        return result;
    }

    static QStringList contents(const QString& file, const QString& data)
    {
        // A lock names who holds it: only whether there is one matters.
        if (file.endsWith(QLatin1String("-lock")) || file.endsWith(QLatin1String(".OCC"), Qt::CaseInsensitive))
            return {};
        // An archive by its entries: their times are those of the minute it was made.
        if (file.endsWith(QLatin1String(".zip"), Qt::CaseInsensitive))
            return kvb::ZipEntryNames(file).value_or(QStringList{QStringLiteral("<unreadable>")});
        if (!file.endsWith(QLatin1String(".MDB"), Qt::CaseInsensitive)) {
            QFile read(file);
            read.open(QIODevice::ReadOnly);
            return {QString::fromLatin1(read.readAll().toHex())};
        }
        QStringList rows;
        platform::db::Database db = platform::db::Database::Open(file);
        for (int t = 0; t < db.TableDefs().Count(); ++t) {
            const QString table = db.TableDefs()[t].Name();
            QStringList tableRows;
            platform::db::Recordset rs =
                db.OpenRecordset(QStringLiteral("SELECT * FROM [") + table + u']', platform::db::dbOpenSnapshot);
            for (; !rs.Eof(); rs.MoveNext()) {
                QStringList values;
                for (int i = 0; i < rs.Fields().Count(); ++i) {
                    const platform::Variant value = rs.Fields()[i].Value();
                    QString text = value.isNull() ? QStringLiteral("<null>") : platform::CStr(value);
                    if (kvb::IsPasswordHash(text))
                        text = kvb::CheckPassword(text, QStringLiteral("4242")) == kvb::PasswordCheck::Right ? QStringLiteral("<4242>")
                                                                                                            : QStringLiteral("<?>");
                    values.append(text.replace(data, QStringLiteral("<data>"), Qt::CaseInsensitive));
                }
                tableRows.append(table + u':' + values.join(u'|'));
            }
            rs.Close();
            tableRows.sort();
            rows += tableRows;
        }
        db.Close();
        return rows;
    }

    static void expectSame(const FirstStartResult& result, const FirstStartResult& expected)
    {
        QStringList files, expectedFiles;
        for (const auto& [file, rows] : result)
            files << file;
        for (const auto& [file, rows] : expected)
            expectedFiles << file;
        EXPECT_EQ(files.join(u'\n').toStdString(), expectedFiles.join(u'\n').toStdString());
        for (const auto& [file, rows] : expected) {
            const auto found = result.find(file);
            if (found == result.end())
                continue;
            // The first row that differs, rather than the whole file.
            const QStringList& got = found->second;
            qsizetype i = 0;
            while (i < got.size() && i < rows.size() && got[i] == rows[i])
                ++i;
            EXPECT_EQ(got.value(i).toStdString(), rows.value(i).toStdString()) << file.toStdString() << " row " << i;
            EXPECT_EQ(got.size(), rows.size()) << file.toStdString();
        }
    }
};

// The office's first start from the databases made when the program was built leaves what a first
// start that ships nothing leaves: on the day they were made, the same files, the same rows; on a
// later day, the office's years and the model those of that day, the demonstration the one of the
// day they were made, in the office's folder.
TEST_F(ShippedDatabasesTest, AFirstStartFromThemLeavesWhatTheLongWayLeaves)
{
    const QDate made(2026, 3, 15);
    const QDate later(2027, 2, 3);
    ASSERT_TRUE(kvb::MakeShippedDatabases(path(QStringLiteral("shipped")), made));
    const FirstStartResult longMade = firstStart(QStringLiteral("long-made"), made, QString());
    const FirstStartResult longLater = firstStart(QStringLiteral("long-later"), later, QString());

    {
        SCOPED_TRACE("the day they were made");
        expectSame(firstStart(QStringLiteral("office"), made, path(QStringLiteral("shipped"))), longMade);
    }
    {
        SCOPED_TRACE("a later day");
        FirstStartResult expected = longLater;
        // The demonstration's files: its year, the trial's copy, its statement and its archived reconciliation.
        for (const char* demo : {"ZIVUVU.MDB", "Dem/ZIVUVU.MDB", "Releves/RELEVECAV pointé.TXT", "<folder>0001.zip"}) {
            const auto made = longMade.find(QString::fromUtf8(demo));
            if (made == longMade.end())
                expected.erase(QString::fromUtf8(demo));
            else
                expected[made->first] = made->second;
        }
        expectSame(firstStart(QStringLiteral("later"), later, path(QStringLiteral("shipped"))), expected);
    }
}

} // namespace
