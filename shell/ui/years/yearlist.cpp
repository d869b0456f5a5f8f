#include "shell/ui/years/yearlist.h"

#include "core/settings/globalsettings.h"
#include "core/settings/knownfolders.h"
#include "platform/db/integrity.h"
#include "platform/os/paths.h"
#include "platform/uiservices/dialogservice.h"
#include "platform/vb/error.h"
#include "platform/vb/strings.h"
#include "shell/ui/years/yearlistmenu.h"
#include "shell/ui/years/yearlistread.h"
#include "shell/ui/years/yearlistsort.h"

#include <QDir>
#include <QWidget>

namespace kvb {

namespace {

// The files of folder (a path text ending with "\") matching pattern, capitals ignored as on
// the office's file server; a folder that cannot be listed has none.
QStringList yearlistFiles(const QString& folder, const QString& pattern)
{
    return QDir(platform::MapPath(folder))
        .entryList({pattern}, QDir::Files, QDir::Name | QDir::IgnoreCase);
}

// Tells the user and repairs the file once.
void yearlistRepair(const QString& path, const platform::Error& error)
{
    const QString cr = QStringLiteral("\r");
    const QString crlf = QStringLiteral("\r\n");
    platform::ui::MsgBox(QStringLiteral("La base '") + path + QStringLiteral("' est endommagée !") + cr
                             + QStringLiteral("Le programme va maintenant essayer de la réparer.") + crlf + crlf
                             + QString::number(error.number()) + QStringLiteral(" : ") + error.description(),
                         platform::ui::vbExclamation, QStringLiteral("Attention"));
    bool repaired = false;
    try {
        repaired = platform::db::RepairDatabase(platform::MapPath(path)).ok;
    } catch (const platform::Error&) {
        repaired = false;
    }
    if (repaired)
        platform::ui::MsgBox(QStringLiteral("La base '") + path + QStringLiteral("' a été réparée avec succès !") + cr
                                 + QStringLiteral("Veuillez lancer un diagnostic pour vérifier la ")
                                 + platform::Trim(platform::LCase(Settings().EditionWord)) + QStringLiteral("."),
                             platform::ui::vbInformation, QStringLiteral("Attention"));
    else
        platform::ui::MsgBox(QStringLiteral("La base '") + path + QStringLiteral("' n'a pas pu être réparée !"),
                             platform::ui::vbInformation, QStringLiteral("Attention"));
}

// The current databases: a damaged one is repaired and read again; a second failure, or any
// failure of the reference database "KvbRem.MDB", leaves it out.
void yearlistReadCurrent(QList<ExerciceEntry>& entries, bool multiOffice)
{
    const QString folder = GetDataFolder();
    for (const QString& name : yearlistFiles(folder, QStringLiteral("KVB*.MDB"))) {
        const QString upperName = platform::UCase(name);
        if (upperName == QLatin1String("ZIVUVU.MDB"))
            continue;
        const QString path = folder + name;
        for (int attempt = 1; attempt <= 2; ++attempt) {
            try {
                entries.append(ReadCurrentYearEntry(path, multiOffice));
                break;
            } catch (const platform::Error& error) {
                if (attempt == 2 || upperName == QLatin1String("KVBREM.MDB"))
                    break;
                yearlistRepair(path, error);
            }
        }
    }
}

void yearlistReadArchives(QList<ExerciceEntry>& entries, bool multiOffice)
{
    const QString folder = GetDataFolder() + QStringLiteral("ANT\\");
    for (const QString& name : yearlistFiles(folder, QStringLiteral("KVB*.MDB"))) {
        const QString path = folder + name;
        try {
            entries.append(ReadArchiveYearEntry(path, multiOffice));
        } catch (const platform::Error&) {
            platform::ui::MsgBox(QStringLiteral("Le fichier '") + path + QStringLiteral("' n'a pas pu être ouvert,\r")
                                     + QStringLiteral("il est peut être endommagé. Contactez ")
                                     + Settings().ProgramTitle + QStringLiteral("."),
                                 platform::ui::vbInformation, Settings().ProgramTitle2);
        }
    }
}

// The demonstration database is only a trial: one that cannot be read is simply not offered.
void yearlistReadDemo(QList<ExerciceEntry>& entries)
{
    const QStringList found = yearlistFiles(GetDataFolder(), QStringLiteral("ZIVUVU.MDB"));
    if (found.isEmpty())
        return;
    try {
        entries.append(ReadDemoYearEntry(GetDataFolder() + found.first()));
    } catch (const platform::Error&) {
        // Left out of the menu.
    }
}

} // namespace

QList<ExerciceEntry> ReadExerciceList()
{
    const bool multiOffice = IsMultiOfficeSetUp();
    QList<ExerciceEntry> entries;
    yearlistReadCurrent(entries, multiOffice);
    const qsizetype currentCount = entries.size();
    SortCurrentYearEntries(entries, 0, currentCount);

    yearlistReadArchives(entries, multiOffice);
    // The last current database takes part in the archives' sort, as it always did; the menu
    // groups current databases and archives by their paths, so its place there does not change.
    SortArchiveYearEntries(entries, currentCount > 0 ? currentCount - 1 : 0, entries.size());

    yearlistReadDemo(entries);
    return entries;
}

void LoadExerciceList(YearList& years, platform::ui::MenuArray& menuExercice, QWidget& mainWindow)
{
    years.Replace(ReadExerciceList());
    DrawYearMenu(menuExercice, years);
    mainWindow.setWindowTitle(years.Caption(years.CheckedRow()));
}

} // namespace kvb
