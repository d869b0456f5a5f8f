#include "shell/backup/backuplists.h"

#include "core/settings/componentfolder.h"
#include "core/files/operations/filetext.h"
#include "core/files/folders/folderentries.h"
#include "core/ini/inikeys.h"
#include "core/settings/knownfolders.h"
#include "core/records/prefs/prefs.h"
#include "core/records/year/yearflags.h"
#include "platform/os/paths/paths.h"
#include "platform/os/files/textfile.h"
#include "platform/vb/variant/conversions.h"
#include "platform/vb/variant/error.h"

namespace kvb {

namespace {

const QString backuplistsTemplate = QStringLiteral("ANX\\QZTParam.txt");

struct BackuplistsSection {
    const char* name;
    Pref switchPref; // 1: the program maintains this list
};

const BackuplistsSection backuplistsSections[] = {
    {"KVBJ", Pref::ParamKvbj}, {"KVBM", Pref::ParamKvbm}, {"VLD", Pref::ParamVld}};

QString backuplistsVldFolder()
{
    QString folder = ReadPref(Pref::CheminTalvoPaie);
    if (!folder.isEmpty() && !folder.endsWith(QLatin1Char('\\')))
        folder += QLatin1Char('\\');
    return folder;
}

bool backuplistsSwitchOn(const QString& section, bool vldPresent)
{
    for (const BackuplistsSection& known : backuplistsSections) {
        if (section == QLatin1String(known.name))
            return ReadPref(known.switchPref) == QLatin1String("1") && (section != QLatin1String("VLD") || vldPresent);
    }
    return false;
}

void backuplistsWrite(const QString& section, const QStringList& list, bool vldPresent)
{
    if (section.isEmpty() || !backuplistsSwitchOn(section, vldPresent))
        return;
    const QString settings = BackupSettingsPath();
    for (qsizetype index = 0; index < list.size(); ++index)
        WriteIniKey(section, QStringLiteral("Save") + QString::number(index), list.at(index), settings);
    WriteIniKey(section, QStringLiteral("NbSave"), QString::number(list.size()), settings);
}

} // namespace

QString BackupSettingsPath()
{
    return RedirectSysPathAppData(QStringLiteral("Qzt.ini"));
}

bool IsVldPresent()
{
    const QString folder = backuplistsVldFolder();
    if (folder.isEmpty())
        return false;
    if (ExistsFile(folder + QStringLiteral("ABC.EXE")) && !ExistsFile(QStringLiteral("C:\\VEVAZUZ\\VLD\\VLD.4DD")))
        return true;
    return ExistsFile(folder + QStringLiteral("VLD.4DD"));
}

void AddBackupListEntry(QStringList& list, const QString& line, bool expand, int sign)
{
    QString entry = line;
    entry.replace(QLatin1String("?KVB\\"), GetDataFolder());
    entry.replace(QLatin1String("?VLD\\"), backuplistsVldFolder());
    if (sign < 0) {
        for (qsizetype index = 0; index < list.size(); ++index) {
            if (list.at(index).compare(entry, Qt::CaseInsensitive) == 0) {
                list.removeAt(index);
                break;
            }
        }
        return;
    }
    if (!expand) {
        list << entry;
        return;
    }
    // The entries found are put after the line's own folder, whatever pattern named them.
    const qsizetype cut = entry.lastIndexOf(QLatin1Char('\\')) + 1;
    const QString folder = entry.left(cut);
    QString pattern = entry.mid(cut);
    if (pattern.isEmpty())
        pattern = QStringLiteral("*.*");
    for (const FolderEntry& found : MatchingFolderEntries(platform::MapPath(folder), pattern)) {
        if (found.isFolder)
            list << folder + found.name + QStringLiteral("\\*.*");
        else if (found.name.toUpper() != QLatin1String("KVBC.EXE"))
            list << folder + found.name;
    }
}

void WriteBackupLists()
{
    if (!EntryAllowed() || IsDemoDatabase() || !ExistsFile(backuplistsTemplate))
        return;
    QStringList lines;
    try {
        lines = platform::ReadTextLines(backuplistsTemplate);
    } catch (const platform::Error&) {
        return;
    }
    const bool vldPresent = IsVldPresent();
    QString section;
    QStringList list;
    for (const QString& raw : lines) {
        const QString line = raw.trimmed().toUpper();
        if (line == QLatin1String("[KVBJ]") || line == QLatin1String("[KVBM]") || line == QLatin1String("[VLD]")) {
            backuplistsWrite(section, list, vldPresent);
            section = line.mid(1, line.size() - 2);
            list.clear();
            continue;
        }
        const bool exclusion = line.startsWith(QLatin1Char('-'));
        const QString entry = exclusion ? line.mid(1).trimmed() : line;
        const bool used = entry.startsWith(QLatin1String("?KVB\\")) || (vldPresent && entry.startsWith(QLatin1String("?VLD\\")));
        if (used && !section.isEmpty())
            AddBackupListEntry(list, entry, true, exclusion ? -1 : 1);
    }
    backuplistsWrite(section, list, vldPresent);

    const QString settings = BackupSettingsPath();
    for (const BackuplistsSection& known : backuplistsSections) {
        const QString name = QLatin1String(known.name);
        const int value = name == QLatin1String("VLD") && !vldPresent ? 0 : int(platform::Val(ReadPref(known.switchPref)));
        WriteIniKey(name, QStringLiteral("NoModif"), QString::number(value), settings);
    }
}

QStringList ReadBackupList(const QString& kind)
{
    const QString settings = BackupSettingsPath();
    const int count = ReadIniKeyNumber(kind, QStringLiteral("NbSave"), QStringLiteral("0"), settings);
    QStringList list;
    for (int index = 0; index < count; ++index) {
        const QString entry = ReadIniKey(kind, QStringLiteral("Save") + QString::number(index), QString(), settings);
        if (!entry.isEmpty())
            list << entry;
    }
    return list;
}

QStringList BackupFiles(const QString& kind)
{
    QStringList list = ReadBackupList(kind);
    if (list.isEmpty())
        AddBackupListEntry(list, QStringLiteral("?KVB\\*.*"), true, 1);
    return list;
}

} // namespace kvb
