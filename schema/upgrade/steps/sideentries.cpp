/*
 * Brings entry lines from a second database file, ECR.MDB, back into the open one, and opens or
 * deletes that file. The repost first gathers the numbers of the candidate lines, then takes them
 * one at a time: the caller's test decides, the line's reversal is added, and the file's lines for
 * the same account follow under the same entry number. Both kinds of line go through one field
 * copy, then one helper that stamps and saves them. The repost reads the file throughout, so
 * deletion has to come after it.
 */
#include "schema/upgrade/steps/sideentries.h"

#include "core/files/operations/filedelete.h"
#include "core/files/operations/filetext.h"
#include "core/records/year/maindb.h"
#include "core/records/recordset/records.h"
#include "core/settings/globalsettings.h"
#include "core/settings/knownfolders.h"
#include "platform/db/values/daoconstants.h"
#include "platform/db/recordset/field.h"
#include "platform/os/paths/paths.h"
#include "platform/uiservices/dialogservice.h"
#include "platform/vb/variant/conversions.h"
#include "schema/upgrade/log/upgradeerrors.h"
#include "schema/upgrade/log/upgradeprogress.h"
#include "schema/upgrade/chain/upgradestepkit.h"

#include <QList>
#include <QSet>

namespace kvb {

namespace {

using platform::db::dbOpenDynaset;
using platform::db::dbOpenSnapshot;

QString sideentriesPath()
{
    return GetDataFolder() + QStringLiteral("ECR.MDB");
}

// Every line of the new entry: its number, the accounting date, journal 41, not centralised. Saved
// without the entry-table hooks: they write fields a database this old does not have yet.
void sideentriesSaveLine(platform::db::Recordset target, qint32 noEcr, const platform::Variant& date)
{
    // Set after the caller's field copy, which can bring in the source's own number, date and
    // journal: the values given here win.
    SetField(target, QStringLiteral("NOECR"), noEcr);
    SetField(target, QStringLiteral("DATE"), date);
    SetField(target, QStringLiteral("NUMJRL"), 41);
    SetField(target, QStringLiteral("CENTRALISE"), 0);
    target.Update();
}

} // namespace

platform::db::Database OpenSideEntries()
{
    return platform::db::Database::Open(platform::MapPath(sideentriesPath()));
}

void KillSideEntries()
{
    // Tested first, so a folder without the file gives no error to log.
    if (ExistsFile(sideentriesPath()))
        RunIgnored(QStringLiteral("Suppression de ECR.MDB"), [] { KillFile(sideentriesPath()); });
}

void CopyEntryFields(platform::db::Recordset target, const platform::db::Recordset& source, int first, bool eachIgnored)
{
    // Matching by name lets the two tables order their columns differently; only first is a
    // position, counted from zero in the source. With 3, fields 0, 1 and 2 are left out.
    const platform::db::FieldCollection fields = source.Fields();
    for (int i = first; i < fields.Count(); ++i) {
        const QString name = fields.Item(i).Name();
        if (!target.Fields().Contains(name))
            continue;
        const platform::Variant value = source.Value(i);
        if (eachIgnored)
            RunIgnored(QStringLiteral("Copie du champ ") + name, [&] { target.SetValue(name, value); });
        else
            target.SetValue(name, value);
    }
}

void RepostFromSideEntries(const std::function<bool(platform::db::Database, const platform::db::Recordset&)>& wanted)
{
    platform::db::Database side = OpenSideEntries();
    // Held in memory before anything is written: the loop below adds rows to ECR, and those can
    // match this very query.
    QList<qint32> lines;
    {
        platform::db::Recordset tenant = MainDb().OpenRecordset(
            QStringLiteral("SELECT ECR.NUM AS ENUM FROM ECR,CPT WHERE ECR.NUMCPT=CPT.NUM AND CLASSE='4112' "
                           "AND LEFT(LIBELLE,2)='R*' ORDER BY ECR.NUM"),
            dbOpenSnapshot);
        for (; !tenant.Eof(); tenant.MoveNext())
            lines.append(platform::CLng(tenant.Value(u"ENUM")));
    }
    qint32 noEcr = qint32(NumberOrZero(FirstValue(QStringLiteral("SELECT MAX(NOECR) AS N FROM ECR"), u"N"_qs)));
    const platform::Variant date = platform::CDate(PrefText(2));
    platform::db::Recordset target = MainDb().OpenRecordset(QStringLiteral("SELECT * FROM ECR WHERE NUM=0"), dbOpenDynaset);
    UpgradeProgress progress;
    qint64 done = 0;
    for (const qint32 num : lines) {
        progress.Show(done++, lines.size());
        platform::db::Recordset line =
            MainDb().OpenRecordset(QStringLiteral("SELECT * FROM ECR WHERE NUM=?"), dbOpenSnapshot, {num});
        if (line.Eof() || !wanted(side, line))
            continue;
        // Raised only for accepted lines: if the highest number is 812, the first accepted line
        // and its copies form entry 813, the next one 814.
        ++noEcr;
        AddNewRec(target);
        CopyEntryFields(target, line, 3, true);
        // After the copy, which brings MT in with its original sign: 150 becomes -150.
        SetField(target, QStringLiteral("MT"), -NumberOrZero(line.Value(u"MT")));
        sideentriesSaveLine(target, noEcr, date);
        platform::db::Recordset copies =
            side.OpenRecordset(QStringLiteral("SELECT * FROM ECR WHERE NUMCPT=? AND LEFT(LIBELLE,2)='R*' ORDER BY NUM"),
                               dbOpenSnapshot, {line.Value(u"NUMCPT")});
        for (; !copies.Eof(); copies.MoveNext()) {
            AddNewRec(target);
            // Amounts keep the sign they have in the side copy; only field 0 is left out.
            CopyEntryFields(target, copies, 1, true);
            sideentriesSaveLine(target, noEcr, date);
        }
    }
    target.Close();
    side.Close();
    platform::ui::MsgBox(QStringLiteral("Veuillez lancer la 'Correction du diagnostic' dans le menu 'Utilitaires'."),
                         platform::ui::vbInformation, QStringLiteral("Mise à jour ") + Settings().ProgramTitle);
}

} // namespace kvb
