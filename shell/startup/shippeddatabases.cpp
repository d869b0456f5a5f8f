#include "shell/startup/shippeddatabases.h"

#include "core/files/shippedfiles.h"
#include "core/places/sidedatabasesbuild.h"
#include "core/settings/knownfolders.h"
#include "platform/db/files/database.h"
#include "platform/db/files/workspace.h"
#include "platform/db/recordset/field.h"
#include "platform/db/recordset/recordset.h"
#include "platform/db/tabledefs/tabledef.h"
#include "platform/db/values/daoconstants.h"
#include "platform/db/values/storage.h"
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

// A field of a table, "TABLE\tFIELD" as the made-in file lists it.
QString shippeddatabasesField(const QString& table, const QString& field)
{
    return table + u'\t' + field;
}

// The text fields of db in which a value begins with was, each as shippeddatabasesField gives it.
QStringList shippeddatabasesNaming(platform::db::Database& db, const QString& was)
{
    QStringList naming;
    const platform::db::TableDefCollection tables = db.TableDefs();
    for (int t = 0; t < tables.Count(); ++t) {
        const platform::db::TableDef table = tables[t];
        const platform::db::FieldCollection fields = table.Fields();
        for (int f = 0; f < fields.Count(); ++f) {
            const auto type = platform::db::DaoType(fields[f].Type());
            if (type != platform::db::DaoType::Text && type != platform::db::DaoType::Memo)
                continue;
            platform::db::Recordset rs = db.OpenRecordset(QStringLiteral("SELECT TOP 1 [") + fields[f].Name() + QStringLiteral("] FROM [")
                                                              + table.Name() + QStringLiteral("] WHERE LEFT([") + fields[f].Name()
                                                              + QStringLiteral("], ?)=?"),
                                                          platform::db::dbOpenSnapshot, {qint32(was.size()), was});
            if (!rs.Eof())
                naming << shippeddatabasesField(table.Name(), fields[f].Name());
            rs.Close();
        }
    }
    return naming;
}

// In the fields naming lists, every text beginning with was begins with text instead, whole or
// not at all.
void shippeddatabasesRewrite(platform::db::Database& db, const QStringList& naming, const QString& was, const QString& text)
{
    platform::db::Workspace& workspace = platform::db::Workspace::Default();
    const int level = workspace.TransactionLevel();
    workspace.BeginTrans();
    try {
        for (const QString& named : naming) {
            const QString table = named.section(u'\t', 0, 0);
            const QString field = u'[' + named.section(u'\t', 1) + u']';
            db.Execute(QStringLiteral("UPDATE [") + table + QStringLiteral("] SET ") + field + QStringLiteral("=? & MID(") + field
                           + QStringLiteral(", ?) WHERE LEFT(") + field + QStringLiteral(", ?)=?"),
                       {text, qint32(was.size() + 1), qint32(was.size()), was}, platform::db::dbFailOnError);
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
    // The first start makes the trial's copy from the demonstration it puts in place.
    QFile::remove(shipped.filePath(ShippedFirstStartFolder + QStringLiteral("/Dem/") + shippeddatabasesDemoName));
    // The demonstration's fields that name its folder, found once here rather than at each start.
    const QString was = shippeddatabasesFolderText(data);
    platform::db::Database demo = platform::db::Database::Open(QDir(data).filePath(shippeddatabasesDemoName));
    const QStringList naming = shippeddatabasesNaming(demo, was);
    demo.Close();
    shippeddatabasesRemoveLocks(data);
    return BuildPostcodeDb(QDir(side).filePath(QStringLiteral("CP.MDB")))
        && BuildCommuNaissDb(QDir(side).filePath(AnnexFolderName + QStringLiteral("/CommuNaiss.MDB")))
        && shippeddatabasesWriteText(shipped.filePath(ShippedMadeInFile), (QStringList{was} + naming).join(u'\n'));
}

bool InstallShippedDemo(const QString& shipped, const QString& dataFolder)
{
    const QDir from(QDir(shipped).filePath(ShippedFirstStartFolder));
    QFile madeIn(QDir(shipped).filePath(ShippedMadeInFile));
    if (!from.exists(shippeddatabasesDemoName) || !madeIn.open(QIODevice::ReadOnly))
        return false;
    QStringList naming = QString::fromUtf8(madeIn.readAll()).split(u'\n');
    const QString was = naming.takeFirst();
    bool copied = true;
    const QString officeFolderName = QFileInfo(QDir::cleanPath(dataFolder)).fileName();
    for (QDirIterator it(from.path(), QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
        const QString file = from.relativeFilePath(it.next());
        const QString folder = QFileInfo(file).path();
        copied = InstallShippedFiles(dataFolder, folder, from.filePath(folder) + u'/', {it.fileName()})
            && copied;
        // An archive series is named after the folder that holds it ("<folder>0001.zip"): the
        // office's folder finds its own series only under its own name.
        if (it.fileName().startsWith(ShippedFirstStartFolder) && officeFolderName != ShippedFirstStartFolder) {
            const QString placed = platform::MapPath(file, dataFolder);
            const QString named = QFileInfo(placed).dir().filePath(officeFolderName + it.fileName().mid(ShippedFirstStartFolder.size()));
            copied = (QFileInfo::exists(named) ? QFile::remove(placed) : QFile::rename(placed, named)) && copied;
        }
    }
    const QString demo = platform::MapPath(shippeddatabasesDemoName, dataFolder);
    if (copied) {
        try {
            platform::db::Database db = platform::db::Database::Open(demo);
            try {
                shippeddatabasesRewrite(db, naming, was, shippeddatabasesFolderText(dataFolder));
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
