#include "core/places/sidedatabasesbuild.h"

#include "core/files/shippedfiles.h"
#include "core/places/sidedatabases.h"
#include "core/settings/knownfolders.h"
#include "platform/db/files/database.h"
#include "platform/db/files/workspace.h"
#include "platform/os/paths/paths.h"
#include "platform/os/paths/programfolders.h"
#include "platform/vb/variant/error.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

namespace kvb {

namespace {

// The rows of a data file built into the program: tab-separated UTF-8, its first line the
// column names. Nothing when a row has not the expected columns: a damaged file fills nothing.
QList<QStringList> sidedatabasesbuildRows(const QString& resource, int columns)
{
    QFile file(resource);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QList<QStringList> rows;
    rows.reserve(lines.size());
    for (qsizetype i = 1; i < lines.size(); ++i) {
        rows.append(lines[i].split(QLatin1Char('\t')));
        if (rows.last().size() != columns)
            return {};
    }
    return rows;
}

// Creates the database, runs the DDL and adds every row of the data file to the table's fields
// in one transaction, through one recordset (one prepared insert, Jet's checks on each value).
// A failure leaves no file behind, so that the next start tries again.
bool sidedatabasesbuildCreate(const QString& path, const QStringList& ddl, const QString& table,
                              const QStringList& fields, const QString& resource)
{
    const int columns = int(fields.size());
    if (QFileInfo::exists(path))
        return false;
    const QList<QStringList> rows = sidedatabasesbuildRows(resource, columns);
    if (rows.isEmpty())
        return false;
    QDir().mkpath(QFileInfo(path).absolutePath());
    platform::db::Database db;
    platform::db::Workspace& workspace = platform::db::Workspace::Default();
    const int level = workspace.TransactionLevel();
    try {
        db = platform::db::Database::Create(path);
        for (const QString& statement : ddl)
            db.Execute(statement);
        workspace.BeginTrans();
        platform::db::Recordset rs = db.OpenRecordset(table, platform::db::dbOpenTable, platform::db::dbAppendOnly);
        for (const QStringList& row : rows) {
            rs.AddNew();
            for (int i = 0; i < columns; ++i)
                rs.SetValue(fields[i], row[i]);
            rs.Update();
        }
        rs.Close();
        workspace.CommitTrans();
        db.Close();
        return true;
    } catch (const platform::Error&) {
        while (workspace.TransactionLevel() > level)
            workspace.Rollback();
        if (!db.isNothing() && db.IsOpen())
            db.Close();
        QFile::remove(path);
        return false;
    }
}

// The side database name in folder of the data folder ("." the data folder itself), when missing
// put in place from the copy shipped with the program, or built by build when none is shipped;
// Nothing when it cannot be opened.
platform::db::Database sidedatabasesbuildOpen(const QString& folder, const QString& name, bool (*build)(const QString&))
{
    const QString path = platform::MapPath(folder + u'\\' + name);
    const QString shipped = QDir(ShippedDatabasesFolder()).filePath(ShippedSideFolder + u'/' + folder) + u'/';
    if (build && !QFileInfo::exists(path)) {
        if (QFileInfo::exists(shipped + name))
            InstallShippedFiles(platform::ProgramFolders::data(), folder, shipped, {name});
        else
            build(path);
    }
    try {
        return platform::db::Database::Open(path);
    } catch (const platform::Error&) {
        return {};
    }
}

} // namespace

bool BuildPostcodeDb(const QString& path)
{
    return sidedatabasesbuildCreate(
        path,
        {QStringLiteral("CREATE TABLE INSEE (CP TEXT(5), COMMUNE TEXT(50), INSEE TEXT(5), BUREAUDISTR TEXT(50))"),
         QStringLiteral("CREATE INDEX CP ON INSEE(CP)"), QStringLiteral("CREATE INDEX COMMUNE ON INSEE(COMMUNE)"),
         QStringLiteral("CREATE TABLE PAYS (PAYS TEXT(50), ISO TEXT(2), INSEE TEXT(5))")},
        QStringLiteral("INSEE"),
        {QStringLiteral("CP"), QStringLiteral("COMMUNE"), QStringLiteral("INSEE"), QStringLiteral("BUREAUDISTR")},
        QStringLiteral(":/refdata/postcodes.tsv"));
}

bool BuildCommuNaissDb(const QString& path)
{
    return sidedatabasesbuildCreate(
        path,
        {QStringLiteral("CREATE TABLE COMMUNAISS (CODEINSEE TEXT(5), LIBCOMMU TEXT(50))"),
         QStringLiteral("CREATE INDEX CODEINSEE ON COMMUNAISS(CODEINSEE)"),
         QStringLiteral("CREATE INDEX LIBCOMMU ON COMMUNAISS(LIBCOMMU)")},
        QStringLiteral("COMMUNAISS"), {QStringLiteral("CODEINSEE"), QStringLiteral("LIBCOMMU")},
        QStringLiteral(":/refdata/birthcommunes.tsv"));
}

void OpenSideDatabases()
{
    SetPostcodeDb(sidedatabasesbuildOpen(QStringLiteral("."), QStringLiteral("CP.MDB"), &BuildPostcodeDb));
    SetCommuNaissDb(sidedatabasesbuildOpen(AnnexFolderName, QStringLiteral("CommuNaiss.MDB"), &BuildCommuNaissDb));
    SetReferenceDb(sidedatabasesbuildOpen(QStringLiteral("."), QStringLiteral("KvbRem.MDB"), nullptr));
}

} // namespace kvb
