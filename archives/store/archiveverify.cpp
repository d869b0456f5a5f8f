/*
 * Compares two sums per account: the lines with NOECR 1 in the main database and the archived
 * lines up to the reopening date. VerifArchive runs one pass over the accounts and, when it fails,
 * rebuilds the archive and lets a second pass decide. A pass uses the shared archive handle,
 * opening it when it is empty and leaving it open at the end.
 */
#include "archives/store/archiveverify.h"

#include "accounts/records/rowvalues.h"
#include "archives/store/archivebuild.h"
#include "archives/store/archivedb.h"
#include "archives/store/archiveprogress.h"
#include "core/amounts/amounts.h"
#include "core/records/year/archivenames.h"
#include "core/records/year/maindb.h"
#include "core/records/prefs/prefs.h"
#include "core/settings/amountsettings.h"
#include "platform/vb/variant/conversions.h"

#include <QHash>

namespace kvb {

namespace {

using platform::db::Database;
using platform::db::Recordset;

// Each account's sum over the lines sql selects, read in one grouped pass.
QHash<qint32, double> archiveverifySums(Database db, const QString& sql, const QList<platform::Variant>& parameters = {})
{
    QHash<qint32, double> sums;
    Recordset rs = db.OpenRecordset(sql, platform::db::dbOpenSnapshot, parameters);
    for (; !rs.Eof(); rs.MoveNext())
        sums.insert(qint32(RowNumber(rs, "NUMCPT")), RowNumber(rs, "TOT"));
    rs.Close();
    return sums;
}

// Sums of doubles added in a different order can differ in their last bits. Going through the
// formatted text and back rounds both sides alike: with two decimals, 0.1 + 0.2 and 0.3 both
// become 0.30.
double archiveverifyCents(double amount)
{
    return ParseMt(FormatNum(amount, AmountFormat()));
}

bool archiveverifyPass(const QDate& reopening)
{
    Recordset accounts = MainDb().OpenRecordset(QStringLiteral("SELECT * FROM CPT WHERE (CLASSE<>'') ORDER BY NCPT"),
                                                platform::db::dbOpenSnapshot);
    // Without accounts there is nothing to compare, and the archive is not even opened.
    if (accounts.Eof())
        return true;
    if (ArchDb().isNothing())
        SetArchDb(OpenArchDb());
    Database archive = ArchDb();
    if (archive.isNothing())
        return false;
    ArchiveProgress progress(QStringLiteral("Vérification de l'archive - NE PAS INTERROMPRE !!!"));
    accounts.MoveLast();
    const qint64 total = accounts.RecordCount();
    qint64 done = 0;
    // Both sides summed once for every account: a query per account would cost more than the sums.
    const QHash<qint32, double> openings = archiveverifySums(
        MainDb(), QStringLiteral("SELECT NUMCPT, SUM(MT) AS [TOT] FROM ECR WHERE NOECR=1 AND AVANCE=0 GROUP BY NUMCPT"));
    const QHash<qint32, double> archivedSums = archiveverifySums(
        archive, QStringLiteral("SELECT NUMCPT, SUM(MT) AS [TOT] FROM ECR WHERE [DATE]<=? GROUP BY NUMCPT"), {reopening});
    for (accounts.MoveFirst(); !accounts.Eof(); accounts.MoveNext(), ++done) {
        progress.SetShare(QStringLiteral("Parcours des comptes..."), done, total);
        const platform::Variant num = accounts.Value(u"NUM");
        const qint32 key = qint32(platform::CLng(num));
        // An account without lines has no entry in the hash and reads as 0, so one that is absent
        // from both sides matches.
        const double opening = openings.value(key);
        const double archived = archivedSums.value(key);
        if (archiveverifyCents(opening) == archiveverifyCents(archived))
            continue;
        const QString classe = RowText(accounts, "CLASSE");
        if (classe == QLatin1String("4111") || classe == QLatin1String("4112") || classe == QLatin1String("4113")
            || classe == QLatin1String("4114")) {
            // Removes the account's archived lines of every date, while its CPT row stays.
            archive.Execute(QStringLiteral("DELETE * FROM ECR WHERE NUMCPT=?"), {num});
            continue;
        }
        // The first mismatch in another class ends the pass; lines deleted for earlier accounts
        // stay deleted.
        return false;
    }
    return true;
}

} // namespace

bool VerifArchive()
{
    const QDate reopening = ArchTextDate(ReadPref(Pref::DateReouvertureExercice));
    bool sound = archiveverifyPass(reopening);
    if (!sound) {
        // Lets go of the archive before it is rebuilt, and empties the handle so that the second
        // pass opens the new content.
        CloseArchDb();
        if (GenereArchive(true))
            sound = archiveverifyPass(reopening);
    }
    WritePref(Pref::ArchiveVerifiee, sound ? QStringLiteral("1") : QStringLiteral("0"));
    return sound;
}

} // namespace kvb
