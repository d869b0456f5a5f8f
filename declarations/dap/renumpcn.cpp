/*
 * Renumbers fee accounts behind a safety archive, changing database and files in two alternating
 * passes. The first moves balances and turns old numbers into temporary ones, the second turns the
 * temporary ones into the new numbers. Each database step is committed under the posting lock
 * before the matching files are rewritten. A marker file spans the whole run and is deleted only
 * at its end, or when the first lock was refused and nothing had changed.
 */
#include "declarations/dap/renumpcn.h"

#include "accounts/entrynumbers/lastentryno.h"
#include "core/files/zip/ziparchive.h"
#include "core/records/year/maindb.h"
#include "core/records/prefs/prefs.h"
#include "core/records/year/yearflags.h"
#include "core/settings/knownfolders.h"
#include "core/workstation/posts/lockfile.h"
#include "core/workstation/quit/quitprogress.h"
#include "entry/centralisation/centraliser.h"
#include "platform/db/values/daoconstants.h"
#include "platform/db/recordset/recordset.h"
#include "platform/db/files/workspace.h"
#include "platform/os/paths/paths.h"
#include "platform/os/paths/programfolders.h"
#include "platform/os/files/textfile.h"
#include "platform/vb/variant/conversions.h"
#include "platform/vb/variant/error.h"
#include "schema/accountmoves/generalaccountmove.h"
#include "schema/feeaccounts/feeaccountrename.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace kvb {

namespace {

const QString renumMarker = QStringLiteral("Kvb-RenumDAP");
const QString renumRunningMarker = QStringLiteral("Kvb-RenumDAPEnCours");

QString renumDataFile(const QString& name)
{
    return platform::MapPath(GetDataFolder() + name);
}

// Every file of the data folder's sub-folder, named relative to the data folder.
void renumListTree(const QString& sub, QList<ZipEntrySource>& files)
{
    // Names are taken relative to this folder, so entries keep their "Canevas" or "Projets" level
    // in the archive; a missing sub-folder adds nothing.
    const QDir data(platform::MapPath(GetDataFolder()));
    QDirIterator it(data.filePath(sub), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        files.append({file, data.relativeFilePath(file)});
    }
}

// The template folders an account is renamed in: the default one, or the 2016 tariff's from the
// year 2016, and the 2020 tariff's too from 2020.
QStringList renumTemplateFolders()
{
    // The year is the last four characters of the accounting date: "31/12/2021" gives both the
    // 2016 and the 2020 folder. Before 2016 the list holds one empty name, which stands for the
    // default folder.
    const int year = ReadPref(Pref::DateComptable).right(4).toInt();
    QStringList folders{year >= 2016 ? GetDataFolder() + QStringLiteral("Canevas\\TARIF2016\\") : QString()};
    if (year >= 2020)
        folders.append(GetDataFolder() + QStringLiteral("Canevas\\TARIF2020\\"));
    return folders;
}

// One pass's database writes in one transaction, rolled back on any failure.
template <class Work>
void renumTransaction(Work work)
{
    platform::db::Workspace& workspace = platform::db::Workspace::Default();
    workspace.BeginTrans();
    try {
        work();
    } catch (...) {
        // Undone and then thrown again, so that the caller does not go on to rewrite files for a
        // pass that was not kept.
        workspace.Rollback();
        throw;
    }
    workspace.CommitTrans();
}

// One renumbered account; both passes take the same list, so an account keeps its temporary number
// from one to the other.
struct RenumPair {
    QString newNumber;
    QString oldNumber;
    QString temporary;
};

// Must run once with true and then once with false: the second call looks for the temporary
// numbers that the first one wrote. In the second, the template renames also carry the old number,
// while the project renames leave that field empty.
void renumRewriteFiles(const QList<RenumPair>& pairs, bool toTemporary)
{
    QList<FeeAccountRename> renames;
    QList<FeeAccountRename> projects;
    for (const RenumPair& pair : pairs) {
        if (toTemporary) {
            renames.append({pair.oldNumber, pair.temporary, QString()});
            projects.append({pair.oldNumber, pair.temporary, QString()});
        } else {
            renames.append({pair.temporary, pair.newNumber, pair.oldNumber});
            projects.append({pair.temporary, pair.newNumber, QString()});
        }
    }
    for (const QString& folder : renumTemplateFolders())
        WriteFeeFileRewrites(PlanCanevasRenames(renames, 0, folder));
    WriteFeeFileRewrites(PlanCanevasRenames(projects, 1, QString()));
}

} // namespace

QString SafetyArchivePath(const QDateTime& now)
{
    // The final backslash is dropped so that "-SAV" extends the folder's own name: with data in
    // "C:\DATA\" the archive goes to "C:\DATA-SAV\", beside the data and not inside it.
    QString data = GetDataFolder();
    if (data.endsWith(u'\\'))
        data.chop(1);
    const QString name = (data + QStringLiteral("-SAV\\") + now.toString(QStringLiteral("yyyyMMdd - hh-mm-ss")) + QStringLiteral(" - ")
                          + QFileInfo(MainDb().Name()).fileName())
                             .toUpper();
    // Replaced after the capitals are made, so an ".mdb" in small letters is matched too and the
    // added words keep their own case. "etude.mdb" ends as "ETUDE-MDB avant validation PCN.ZIP".
    return QString(name).replace(QStringLiteral(".MDB"), QStringLiteral("-MDB avant validation PCN.ZIP"));
}

QString ZipAvantValidPCN(const QString& path)
{
    QuitProgress progress(QStringLiteral("Copie avant validation des comptes 706"));
    const QString archive = platform::MapPath(path);
    QDir().mkpath(QFileInfo(archive).absolutePath());
    // An archive left at the same path is removed, so that the entry count checked below concerns
    // this run alone.
    QFile::remove(archive);
    // A folder of its own for the copy, which keeps the database's file name in the archive.
    const QTemporaryDir folder(QDir(platform::ProgramFolders::temp()).filePath(QStringLiteral("PCN-XXXXXX")));
    if (!folder.isValid())
        return QStringLiteral("La copie de la base de données n'a pas pu être faite.");
    const QString copy = QDir(folder.path()).filePath(QFileInfo(MainDb().Name()).fileName());
    try {
        // A consistent copy of the open file, whatever is being written meanwhile.
        MainDb().Execute(QStringLiteral("VACUUM INTO ?"), {copy}, platform::db::dbSQLPassThrough);
        platform::db::Database written = platform::db::Database::Open(copy, false, true);
        // The count itself is not used: the query proves that the copy opens and that its account
        // table can be read. Both are closed before the copy is archived.
        platform::db::Recordset rs = written.OpenRecordset(QStringLiteral("SELECT COUNT(*) AS N FROM CPT"), platform::db::dbOpenSnapshot);
        rs.Close();
        written.Close();
    } catch (const platform::Error& error) {
        return QStringLiteral("La copie de la base de données n'a pas pu être faite : ") + error.description();
    }
    QList<ZipEntrySource> files{{copy, QFileInfo(copy).fileName()}};
    progress.SetText(QStringLiteral("Canevas..."));
    renumListTree(QStringLiteral("Canevas"), files);
    progress.SetText(QStringLiteral("Projets..."));
    renumListTree(QStringLiteral("Projets"), files);
    progress.SetText(QStringLiteral("Compactage en cours..."));
    const QString reason = AddNamedFilesToZip(archive, files, true);
    if (!reason.isEmpty())
        return reason;
    // The archive is opened again and its entries counted: the database with 12 templates and 3
    // projects must give 16.
    const std::optional<qint64> entries = ZipEntryCount(archive);
    if (!entries || *entries != files.size())
        return QStringLiteral("L'archive de sécurité %1 ne se relit pas entière.").arg(platform::ToWindowsPath(archive));
    return QString();
}

RenumOutcome RenumPCN(const QList<RenumAccount>& accounts, const QDateTime& now)
{
    RenumOutcome outcome;
    // Leaves with done false and no refusal text, unlike the failures below, which give a reason.
    if (IsArchiveDatabase(MainDb().Name()))
        return outcome;
    const QString archived = ZipAvantValidPCN(SafetyArchivePath(now));
    if (!archived.isEmpty()) {
        outcome.refusal = QStringLiteral("La validation des comptes 706 n'a pas été faite : l'archive de sécurité n'a pas pu être écrite.\r\n")
            + archived;
        return outcome;
    }
    // Written after the archive succeeded and before the first change, so an interruption from
    // here on leaves a trace.
    platform::WriteTextFile(renumDataFile(renumMarker), QStringLiteral("***"));
    QuitProgress progress(QStringLiteral("Validation des comptes 706"));

    QList<RenumPair> pairs;
    QList<GeneralAccountMove> moves;
    const bool locked = RunUnderLockRec(1, [&] {
        renumTransaction([&] {
            for (const RenumAccount& account : accounts) {
                if (account.newNumber == account.oldNumber)
                    continue;
                if (account.newNumber.isEmpty()) {
                    // An account without a new number is closed and gets no pair: it has no
                    // temporary number, no balance transfer and no file rename, and does not make
                    // the outcome "transferred".
                    MainDb().Execute(QStringLiteral("UPDATE CPT SET CLOSUP=1 WHERE CLASSE='' AND NCPT=?"), {account.oldNumber});
                    continue;
                }
                progress.SetText(QStringLiteral("Transfert du compte ") + account.oldNumber + QStringLiteral(" vers le compte ")
                                 + account.newNumber);
                // If 706100 and 706200 exchange numbers, the lines become NCPT0001 and NCPT0002 in
                // the first pass, then 706200 and 706100 in the second. Renamed directly, the
                // first account's lines would join the second's and could no longer be told apart.
                const RenumPair pair{account.newNumber, account.oldNumber,
                                     QStringLiteral("NCPT%1").arg(pairs.size() + 1, 4, 10, QLatin1Char('0'))};
                pairs.append(pair);
                GetOrCreateCptGen(pair.newNumber, account.label);
                moves.append({pair.oldNumber, pair.newNumber});
                RenameTaxeLinesCpt(pair.oldNumber, pair.temporary, -1);
                progress.SetText(QString());
            }
            // Done once for all the moves, when each new account has been found or created.
            TransferSoldesCptGen(moves);
        });
        // Runs after the commit but still under the posting lock.
        Centraliser();
    });
    if (!locked) {
        // The marker goes: nothing was changed.
        QFile::remove(renumDataFile(renumMarker));
        outcome.refusal = QStringLiteral("La validation des comptes 706 n'a pas été faite : les écritures sont en cours sur un autre poste.");
        return outcome;
    }
    // The files follow the committed database, and must hold the temporary numbers before the
    // second pass replaces them.
    renumRewriteFiles(pairs, true);

    progress.SetText(QStringLiteral("Actualisation des canevas, projets et taxes..."));
    // Stopped here, the marker stays: the next opening tells that the renumbering failed.
    if (!RunUnderLockRec(1, [&] {
            renumTransaction([&] {
                for (const RenumPair& pair : pairs)
                    RenameTaxeLinesCpt(pair.temporary, pair.newNumber, -1);
            });
        }))
        return outcome;
    renumRewriteFiles(pairs, false);

    // Both markers go only once the second pass has reached the database and the files.
    QFile::remove(renumDataFile(renumRunningMarker));
    QFile::remove(renumDataFile(renumMarker));
    outcome.done = true;
    outcome.transferred = !pairs.isEmpty();
    // A last entry number that differs from the last closed one means that entries are still
    // waiting for a daily closing, so the user is told of them.
    if (outcome.transferred && QString::number(GetLastNoEcr(false, QString(), false)) != ReadPref(Pref::NoEcrDerniereEcrCloturee))
        outcome.notice = QStringLiteral("Le transfert des comptes 706 a généré des écritures de virements de compte à compte, soldant les "
                                        "anciens comptes et transférant leur solde vers les nouveaux comptes créés en date du ")
            + ReadPref(Pref::DateComptable) + QStringLiteral(".\r\n(Ces écritures doivent faire l'objet d'une clôture journalière)");
    return outcome;
}

} // namespace kvb
