/*
 * Opens the archive in a fixed sequence: create it when the file is absent, open it, check that
 * CPT and ECR are both there, then bring its layout up to date. OpenArchDb runs these steps and
 * turns a platform error from one of them into a message and an empty Database, so callers test
 * the result with isNothing. The handle behind ArchDb, SetArchDb and CloseArchDb is separate
 * state: OpenArchDb does not fill it, and a caller who wants to share the archive passes the
 * result to SetArchDb.
 */
#include "archives/store/archivedb.h"

#include "archives/store/archivebuild.h"
#include "archives/store/archivelines.h"
#include "archives/store/archiveprogress.h"
#include "archives/store/archivetables.h"
#include "core/records/year/archivenames.h"
#include "core/records/year/maindb.h"
#include "core/settings/globalsettings.h"
#include "core/settings/programidentity.h"
#include "platform/db/values/daoerrors.h"
#include "platform/db/tabledefs/index.h"
#include "platform/db/tabledefs/tabledef.h"
#include "platform/db/statements/transaction.h"
#include "platform/uiservices/dialogservice.h"
#include "platform/uiservices/msgbox.h"
#include "platform/vb/variant/error.h"
#include "platform/vb/format/format.h"
#include "schema/rebuild/tablecopy.h"
#include "schema/upgrade/chain/upgradestructure.h"

#include <QDir>
#include <QFileInfo>

namespace kvb {

namespace {

using platform::db::Database;

// A function-local static is built on the first call, so it exists whenever it is asked for. The
// reference lets SetArchDb and CloseArchDb replace the one shared value.
Database& archivedbHandle()
{
    static Database handle;
    return handle;
}

bool archivedbHasIndex(const platform::db::TableDef& table, const QString& name)
{
    platform::db::IndexCollection indexes = table.Indexes();
    for (int i = 0; i < indexes.Count(); ++i) {
        if (indexes[i].Name().compare(name, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

void archivedbCreate(const QString& path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    Database made = Database::Create(path);
    CreateArchCptTables(made);
    for (const QString table : {QStringLiteral("VARTAXE"), QStringLiteral("PREF")}) {
        CopyTableDef(MainDb(), made, table);
        CopyTableData(MainDb(), made, table, QString(), false);
    }
    // Closed before the filling starts, because GenereArchive is given no handle and reaches the
    // archive by itself.
    made.Close();
    GenereArchive(false);
}

// The last movement of every account of an archive made before it was kept.
// The field is added with every account's value or not at all: an archive that has the field is
// not walked again.
void archivedbAddLastMovement(Database archive)
{
    platform::db::RunInTransaction([&] {
        archive.Execute(QStringLiteral("ALTER TABLE CPT ADD COLUMN DERNMVT DATETIME"));
        ArchiveProgress progress(QStringLiteral("Mise à jour ") + Settings().ProgramTitle);
        platform::db::Recordset accounts =
            archive.OpenRecordset(QStringLiteral("SELECT * FROM CPT"), platform::db::dbOpenDynaset);
        // A DAO dynaset counts only the rows visited so far, so MoveLast has to come before
        // RecordCount. The Eof test keeps that move off an empty result and gives 0.
        const qint64 total = accounts.Eof() ? 0 : (accounts.MoveLast(), accounts.RecordCount());
        qint64 done = 0;
        for (accounts.MoveFirst(); !accounts.Eof(); accounts.MoveNext(), ++done) {
            // The share is taken before the account is handled: with 50 of 200 accounts done it is
            // 0.25, shown as 25 %.
            progress.SetText(QStringLiteral("Parcours des comptes de l'archive - ")
                             + platform::Format(total > 0 ? double(done) / double(total) : 0.0, QStringLiteral("### %")));
            const platform::db::Recordset lines = archive.OpenRecordset(
                QStringLiteral("SELECT * FROM ECR WHERE (AVANCE=0 OR AVANCE=NULL) AND NOECR<800000 AND NUMCPT=?"),
                platform::db::dbOpenSnapshot, {accounts.Value(u"NUM")});
            // DAO accepts a new field value only between Edit and Update, and moving on without
            // Update would drop it.
            accounts.Edit();
            accounts.SetValue(u"DERNMVT", ArchLastMovement(lines));
            accounts.Update();
        }
    });
}

// Each step first tests the layout it finds, so an archive already up to date passes through
// unchanged.
void archivedbUpgrade(Database archive)
{
    platform::db::TableDef cpt = archive.TableDefs()[QStringLiteral("CPT")];
    platform::db::TableDef ecr = archive.TableDefs()[QStringLiteral("ECR")];
    if (!archivedbHasIndex(cpt, QStringLiteral("AFF")))
        archive.Execute(QStringLiteral("CREATE INDEX AFF ON CPT(AFF)"));
    // A size of 80 marks the older layout. Once widened to 120 the field no longer matches, so the
    // step runs once. The progress window lives only in this block and is unloaded before the next
    // step shows its own.
    if (ecr.Fields()[QStringLiteral("LIBELLE")].Size() == 80) {
        ArchiveProgress progress(QStringLiteral("Mise à jour en cours..."));
        progress.SetText(QStringLiteral("Mise à jour de l'archive... NE PAS INTERROMPRE..."));
        WidenFields(archive, QStringLiteral("ECR"), QStringLiteral("LIBELLE@120"));
    }
    if (!cpt.Fields().Contains(u"DERNMVT"))
        archivedbAddLastMovement(archive);
}

} // namespace

QString ArchDbUnreadableMessage(const QString& path)
{
    return QStringLiteral("L'archive des exercices précédents ne peut pas être ouverte :\n") + path
           + QStringLiteral("\nElle est peut-être endommagée. Le fichier est laissé tel quel ; "
                            "veuillez contacter ")
           + MakerTitle + QStringLiteral(".");
}

Database OpenArchDb()
{
    const QString path = ArchDbPath();
    try {
        if (!QFileInfo::exists(path))
            archivedbCreate(path);
        Database archive = Database::Open(path);
        if (archive.TableDefs().Find(QStringLiteral("CPT")).isNothing()
            || archive.TableDefs().Find(QStringLiteral("ECR")).isNothing()) {
            // Closed first so that the file is not held open once the error leaves. The raise
            // lands in the catch below, which gives a file without these tables the same message
            // as an unreadable one.
            archive.Close();
            platform::Raise(platform::db::jeterr::UnrecognizedFormat, path);
        }
        archivedbUpgrade(archive);
        return archive;
    } catch (const platform::Error&) {
        platform::ui::MsgBox(ArchDbUnreadableMessage(path), platform::ui::vbCritical, QStringLiteral("Attention !"));
        return {};
    }
}

Database ArchDb()
{
    return archivedbHandle();
}

void SetArchDb(const Database& archive)
{
    archivedbHandle() = archive;
}

void CloseArchDb()
{
    Database& handle = archivedbHandle();
    // isNothing is tested first, so IsOpen is asked only of a real handle. An empty or already
    // closed one is simply reset, which makes a repeated call harmless.
    if (!handle.isNothing() && handle.IsOpen())
        handle.Close();
    handle = {};
}

} // namespace kvb
