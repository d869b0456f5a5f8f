#include "shell/ui/years/yearlist.h"

#include "core/settings/globalsettings.h"
#include "core/settings/knownfolders.h"
#include "platform/db/files/integrity.h"
#include "platform/os/paths/paths.h"
#include "platform/uiservices/dialogservice.h"
#include "platform/vb/variant/error.h"
#include "platform/vb/strings/strings.h"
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

QString yearlistErrorText(const platform::Error& error)
{
    return QString::number(error.number()) + QStringLiteral(" : ") + error.description();
}

// Tells the user the file is damaged and runs the engine's repair; the problems it left, none
// when it succeeded.
QStringList yearlistRepair(const QString& path, const platform::Error& error)
{
    const QString crlf = QStringLiteral("\r\n");
    platform::ui::MsgBox(QStringLiteral("La base '") + platform::ShownPath(path) + QStringLiteral("' est endommagée !\r")
                             + QStringLiteral("Le programme va maintenant essayer de la réparer.") + crlf + crlf
                             + yearlistErrorText(error),
                         platform::ui::vbExclamation, QStringLiteral("Attention"));
    try {
        return platform::db::RepairDatabase(platform::MapPath(path)).problems;
    } catch (const platform::Error& failure) {
        return {yearlistErrorText(failure)};
    }
}

// Success is only told once the file reads again: a repair that finds the file sound does not
// bring back a missing table. A failure says why, and whether the year is still offered.
void yearlistTellRepair(const QString& path, const QStringList& why, bool listed)
{
    const QString title = QStringLiteral("Attention");
    if (why.isEmpty()) {
        platform::ui::MsgBox(QStringLiteral("La base '") + platform::ShownPath(path) + QStringLiteral("' a été réparée avec succès !\r")
                                 + QStringLiteral("Veuillez lancer un diagnostic pour vérifier la ")
                                 + platform::Trim(platform::LCase(Settings().EditionWord)) + QStringLiteral("."),
                             platform::ui::vbInformation, title);
        return;
    }
    platform::ui::MsgBox(QStringLiteral("La base '") + platform::ShownPath(path) + QStringLiteral("' n'a pas pu être réparée !")
                             + (listed ? QString() : QStringLiteral("\rElle n'est pas proposée dans la liste des exercices."))
                             + QStringLiteral("\r\n\r\n") + why.join(QStringLiteral("\r\n")),
                         platform::ui::vbInformation, title);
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
        QStringList why;
        try {
            entries.append(ReadCurrentYearEntry(path, multiOffice));
            continue;
        } catch (const platform::Error& error) {
            if (upperName == QLatin1String("KVBREM.MDB"))
                continue;
            why = yearlistRepair(path, error);
        }
        bool listed = true;
        try {
            entries.append(ReadCurrentYearEntry(path, multiOffice));
        } catch (const platform::Error& error) {
            listed = false;
            if (why.isEmpty())
                why.append(yearlistErrorText(error));
        }
        yearlistTellRepair(path, why, listed);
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
            platform::ui::MsgBox(QStringLiteral("Le fichier '") + platform::ShownPath(path) + QStringLiteral("' n'a pas pu être ouvert,\r")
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
