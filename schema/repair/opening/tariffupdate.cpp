#include "schema/repair/opening/tariffupdate.h"

#include "core/files/operations/filedelete.h"
#include "core/files/operations/filetext.h"
#include "core/ini/inikeys.h"
#include "core/records/year/maindb.h"
#include "core/records/prefs/prefs.h"
#include "core/records/recordset/records.h"
#include "core/records/tariff/tariffarticles.h"
#include "core/settings/globalsettings.h"
#include "core/settings/knownfolders.h"
#include "platform/db/values/daoconstants.h"
#include "platform/os/paths/paths.h"
#include "platform/uiservices/dialogservice.h"
#include "platform/uiservices/msgbox.h"
#include "platform/vb/variant/error.h"
#include "schema/rebuild/tablecopy.h"
#include "schema/upgrade/log/upgradeprogress.h"
#include "schema/upgrade/chain/upgradestepkit.h"

#include <QFileInfo>

namespace kvb {

namespace {

constexpr int kTariffUpdateFile = 420; // "MAJ fichier ART444.MDB"

// The tariff database opened and both tables read before anything in use is dropped: a file that
// is no database, or lacks one of the tables, is told and left, the tables in use kept.
bool tariffupdateOpenSource(const QString& file, const QStringList& tables, platform::db::Database& tariff)
{
    try {
        tariff = platform::db::Database::Open(file, false, true);
        for (const QString& table : tables)
            tariff.OpenRecordset(QStringLiteral("SELECT COUNT(*) FROM ") + table, platform::db::dbOpenSnapshot).Close();
        return true;
    } catch (const platform::Error&) {
        if (tariff.IsOpen())
            tariff.Close();
        platform::ui::MsgBox(QStringLiteral("Le fichier de tarif ") + QFileInfo(file).fileName()
                                 + QStringLiteral(" ne peut être lu ou ne contient pas les tables ") + tables.join(QStringLiteral(" et "))
                                 + QStringLiteral(" : le tarif en place est conservé."),
                             platform::ui::vbExclamation, QStringLiteral("Mise à jour du tarif"));
        return false;
    }
}

} // namespace

void MajTarifArt444(const QString& path, int millesime)
{
    const QString prefix = PrefixeNomTableTarifSuivantMillesime(millesime);
    UpgradeProgress progress(QStringLiteral("Mise à jour du tarif - ") + Settings().ProgramTitle);
    progress.ShowText(QStringLiteral("Mise à jour du tarif"));
    const QStringList tables{prefix + QStringLiteral("ARTICLES"), prefix + QStringLiteral("TARIF")};
    platform::db::Database tariff;
    if (!tariffupdateOpenSource(platform::MapPath(path), tables, tariff))
        return;
    try {
        // The tables in use are replaced only by a whole copy: a copy that fails halfway keeps them.
        RunInTransaction([&] {
            for (const QString& table : tables) {
                if (!TableExists(table))
                    continue;
                MainDb().Execute(QStringLiteral("DELETE * FROM ") + table);
                MainDb().Execute(QStringLiteral("DROP TABLE ") + table);
            }
            for (const QString& table : tables) {
                CopyTableDef(tariff, MainDb(), table);
                CopyTableData(tariff, MainDb(), table, QStringLiteral("Mise à jour du tarif"), false);
            }
            WritePref(Pref(kTariffUpdateFile), QFileInfo(platform::MapPath(path)).fileName().toUpper());
        });
    } catch (const platform::Error&) {
        tariff.Close();
        throw;
    }
    tariff.Close();
}

void ExportTarif2020Mdb(const QString& path)
{
    const QString file = platform::MapPath(path);
    try {
        KillFile(file);
    } catch (const platform::Error&) {
        // no former export there
    }
    platform::db::Database tariff = platform::db::Database::Create(file);
    for (const char* table : {"D2020_ARTICLES", "D2020_TARIF"}) {
        CopyTableDef(MainDb(), tariff, QLatin1String(table));
        CopyTableData(MainDb(), tariff, QLatin1String(table), QStringLiteral("Export du tarif"), false);
    }
    tariff.Close();
}

void CheckArt444RefMaj(int millesime)
{
    const QString anx = GetDataFolder() + QStringLiteral("Anx\\");
    const QString pointer = anx + QStringLiteral("ART444-REF.TXT");
    if (!ExistsFile(pointer))
        return;
    const QString name = ReadIniKey(QStringLiteral("MAJ"), QStringLiteral("FILE"), QStringLiteral("none.txt"), pointer).trimmed();
    // The name comes from a file: a file of "Anx\" itself, never a path leading elsewhere.
    if (name.contains(u'\\') || name.contains(u'/') || name.contains(u':'))
        return;
    const QString candidate = platform::MapPath(anx + name);
    if (!QFileInfo(candidate).isFile())
        return;
    if (QFileInfo(candidate).fileName().toUpper() == ReadPref(Pref(kTariffUpdateFile)).toUpper())
        return;
    MajTarifArt444(candidate, millesime);
}

} // namespace kvb
