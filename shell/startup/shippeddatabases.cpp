#include "shell/startup/shippeddatabases.h"

#include "core/files/shippedfiles.h"
#include "core/places/sidedatabasesbuild.h"
#include "core/settings/knownfolders.h"
#include "platform/db/files/database.h"
#include "platform/db/files/workspace.h"
#include "platform/db/recordset/field.h"
#include "platform/db/tabledefs/tabledef.h"
#include "platform/db/values/daoconstants.h"
#include "platform/os/paths/paths.h"
#include "platform/os/paths/pathtext.h"
#include "platform/os/paths/programfolders.h"
#include "platform/vb/variant/error.h"
#include "shell/startup/firstrun.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace kvb {

namespace {

const QString shippeddatabasesDemoName = QStringLiteral("ZIVUVU.MDB");

// A folder as the system's texts name it ("\home\…\Office\").
QString shippeddatabasesFolderText(const QString& folder)
{
    return platform::WithTrailingBackslash(platform::ToWindowsPath(QDir(folder).absolutePath()));
}

// Every text of db's tables beginning with was begins with text instead, whole or not at all.
void shippeddatabasesRewrite(platform::db::Database& db, const QString& was, const QString& text)
{
    platform::db::Workspace& workspace = platform::db::Workspace::Default();
    const int level = workspace.TransactionLevel();
    workspace.BeginTrans();
    try {
        const platform::db::TableDefCollection tables = db.TableDefs();
        for (int t = 0; t < tables.Count(); ++t) {
            const platform::db::TableDef table = tables[t];
            const platform::db::FieldCollection fields = table.Fields();
            for (int f = 0; f < fields.Count(); ++f) {
                const auto type = platform::db::DaoType(fields[f].Type());
                if (type != platform::db::DaoType::Text && type != platform::db::DaoType::Memo)
                    continue;
                const QString field = u'[' + fields[f].Name() + u']';
                db.Execute(QStringLiteral("UPDATE [") + table.Name() + QStringLiteral("] SET ") + field + QStringLiteral("=? & MID(")
                               + field + QStringLiteral(", ?) WHERE LEFT(") + field + QStringLiteral(", ?)=?"),
                           {text, qint32(was.size() + 1), qint32(was.size()), was}, platform::db::dbFailOnError);
            }
        }
        workspace.CommitTrans();
    } catch (...) {
        while (workspace.TransactionLevel() > level)
            workspace.Rollback();
        throw;
    }
}

// The locks of the databases a first start opened are no part of what it made: each opening
// makes its own.
void shippeddatabasesRemoveLocks(const QString& folder)
{
    for (QDirIterator it(folder, {QStringLiteral("*-lock")}, QDir::Files, QDirIterator::Subdirectories); it.hasNext();)
        QFile::remove(it.next());
}

bool shippeddatabasesWriteText(const QString& path, const QString& text)
{
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text.toUtf8()) >= 0 && file.commit();
}

} // namespace

bool MakeShippedDatabases(const QString& folder, const QDate& day)
{
    QDir(folder).removeRecursively();
    const QDir shipped(folder);
    const QString data = shipped.filePath(ShippedFirstStartFolder);
    const QString side = shipped.filePath(ShippedSideFolder);
    const QString dataFolder = platform::ProgramFolders::data();
    platform::ProgramFolders::setData(data);
    const bool made = PrepareFirstRun(data, day, QString());
    platform::ProgramFolders::setData(dataFolder);
    if (!made)
        return false;
    shippeddatabasesRemoveLocks(data);
    // The first start makes the trial's copy from the demonstration it puts in place.
    QFile::remove(shipped.filePath(ShippedFirstStartFolder + QStringLiteral("/Dem/") + shippeddatabasesDemoName));
    return BuildPostcodeDb(QDir(side).filePath(QStringLiteral("CP.MDB")))
        && BuildCommuNaissDb(QDir(side).filePath(AnnexFolderName + QStringLiteral("/CommuNaiss.MDB")))
        && shippeddatabasesWriteText(shipped.filePath(ShippedMadeInFile), shippeddatabasesFolderText(data));
}

bool InstallShippedDemo(const QString& shipped, const QString& dataFolder)
{
    const QDir from(QDir(shipped).filePath(ShippedFirstStartFolder));
    QFile madeIn(QDir(shipped).filePath(ShippedMadeInFile));
    if (!from.exists(shippeddatabasesDemoName) || !madeIn.open(QIODevice::ReadOnly))
        return false;
    const QString was = QString::fromUtf8(madeIn.readAll());
    bool copied = true;
    for (QDirIterator it(from.path(), QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
        const QString file = from.relativeFilePath(it.next());
        const QString folder = QFileInfo(file).path();
        copied = InstallShippedFiles(dataFolder, folder, from.filePath(folder) + u'/', {it.fileName()})
            && copied;
    }
    const QString demo = platform::MapPath(shippeddatabasesDemoName, dataFolder);
    if (copied) {
        try {
            platform::db::Database db = platform::db::Database::Open(demo);
            try {
                shippeddatabasesRewrite(db, was, shippeddatabasesFolderText(dataFolder));
            } catch (...) {
                db.Close();
                throw;
            }
            db.Close();
            return true;
        } catch (const platform::Error&) {
            // Nothing more to do than not keep the file.
        }
    }
    // A demonstration naming another folder is not shown: the next start puts it in place again.
    QFile::remove(demo);
    return false;
}

} // namespace kvb
