#include "schema/repair/migrated4119.h"

#include "core/files/dirpath.h"
#include "core/files/filetext.h"
#include "core/records/maindb.h"
#include "core/records/prefs.h"
#include "core/records/records.h"
#include "core/settings/knownfolders.h"
#include "core/text/cptcode.h"
#include "platform/db/daoconstants.h"
#include "platform/vb/conversions.h"
#include "platform/vb/error.h"
#include "schema/upgrade/upgradeprogress.h"

#include <QDate>
#include <QTime>
#include <optional>

namespace kvb {

namespace {

// The accounting date "DD/MM/YYYY" as "YYYYMMDD".
QString migrated4119DateStamp(const QString& accountingDate)
{
    return accountingDate.mid(6, 4) + accountingDate.mid(3, 2) + accountingDate.left(2);
}

void migrated4119WriteReport(const QStringList& events, const QString& summary, const QString& ending)
{
    const QString accountingDate = ReadPref(Pref::DateComptable);
    const QString folder = GetDataFolder() + QStringLiteral("EDI-LOG\\VORELI\\");
    MakeDirPath(folder);
    QStringList text{ReadPref(Pref::IntituleEtude) + QStringLiteral(" - ") + accountingDate, QString()};
    text << events << QString() << summary;
    WriteFileText(text.join(QStringLiteral("\r\n")), folder + migrated4119DateStamp(accountingDate) + u'-' +
                                                        QTime::currentTime().toString(QStringLiteral("hhmmss")) + ending);
}

} // namespace

void FixMigrated4119(int mode, bool quiet)
{
    if (mode != 1)
        throw platform::Error(5, QStringLiteral("FixMigrated4119 : mode non disponible"));
    platform::db::Recordset accounts = MainDb().OpenRecordset(
        QStringLiteral("SELECT * FROM CPT WHERE CLASSE='4119' AND REFCDC_NONMODIF=1 AND MIGRATION_DATE<>NULL "
                       "AND JFC_PAYS LIKE 'A*' ORDER BY LIB"),
        platform::db::dbOpenDynaset);
    if (accounts.Eof())
        return;
    accounts.MoveLast();
    const qint64 total = accounts.RecordCount();
    accounts.MoveFirst();
    std::optional<UpgradeProgress> progress;
    if (!quiet)
        progress.emplace(QStringLiteral("Parcours des 4119 migrés... "));
    QStringList events;
    qint64 retrieved = 0;
    qint64 read = 0;
    for (; !accounts.Eof(); accounts.MoveNext(), ++read) {
        if (progress)
            progress->ShowShare(QStringLiteral("Recherche en cours - "), read, total);
        QString event = GetCptCode(accounts) + u' ' + platform::CStr(GetField(accounts, QStringLiteral("LIB"))) + QStringLiteral(" : ") +
                        platform::CStr(GetField(accounts, QStringLiteral("JFC_PAYS"))) + QStringLiteral(" -> ");
        platform::db::Recordset archived =
            MainDb().OpenRecordset(QStringLiteral("SELECT IDAFF FROM VRTVALID WHERE NUM4119=? AND IDAFF LIKE 'F*' ORDER BY NUM"),
                                   platform::db::dbOpenSnapshot, {accounts.Value(u"NUM")});
        if (archived.Eof()) {
            event += QStringLiteral("non trouvé.");
        } else {
            const QString reference = platform::CStr(GetField(archived, QStringLiteral("IDAFF")));
            event += reference;
            EditRec(accounts);
            SetField(accounts, QStringLiteral("JFC_PAYS"), reference);
            UpdateRec(accounts, true);
            ++retrieved;
        }
        archived.Close();
        events.append(event);
    }
    migrated4119WriteReport(events,
                            QString::number(retrieved) + QStringLiteral(" nouvelle(s) référence(s) récupérée(s) sur ") +
                                QString::number(read) + u'.',
                            QStringLiteral(" - correction réf.txt"));
}

} // namespace kvb
