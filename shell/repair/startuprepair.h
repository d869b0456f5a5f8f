// What the start-up repair utilities do to a database file the program has not opened, and the
// texts they show. No database is open while they run, so each tool may work on the office's
// current file itself.
#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

namespace kvb {

// "Utilitaires de démarrage de KVB.EXE"
QString StartupRepairCaption(const QString& exeName);
// The consultation post ("KVBC") offers only the component folder.
bool StartupRepairConsultationBuild(const QString& exeName);

// Database files of a native folder ("*.mdb", any case), sorted; the preferred entry is
// "KVB.MDB" when listed, else the first; -1 when none.
QStringList StartupRepairFiles(const QString& nativeFolder);
int StartupRepairPreferredFile(const QStringList& files);

enum class StartupRepairTool { Compact = 0, Repair = 1, Both = 2 };

struct StartupRepairOutcome {
    bool ok = false;
    QString message; // shown with the information icon, or the error icon when not ok
};

// Compaction goes through "db1.mdb" of the file's folder and replaces the file only once it
// succeeded; repair works in place. A refusal of the engine (file in use, damaged beyond
// compaction) comes back as its own message and leaves the file as it was.
StartupRepairOutcome RunStartupRepairTool(const QString& nativeFile, StartupRepairTool tool);

// The rebuild's end, from the blocking error text it left.
QString StartupRebuildOutcome(const QString& blockingErrorText);

// The copy taken before the last update: the data folder without its final backslash,
// "-SAV\Copie de KVB\", the file name.
QString PreUpdateCopyPath(const QString& dataFolder, const QString& fileName);
QString PreUpdateCopyQuestion(const QString& target, const QString& copy, const QDateTime& copyTime);
// Copies the native copy over the native target; false when the copy could not be made (the
// target is then as it was).
bool RestorePreUpdateCopy(const QString& nativeCopy, const QString& nativeTarget);

// The component-folder tool of the data folder and its one argument.
QString ComponentFolderToolPath(const QString& dataFolder);
QString ComponentFolderToolArgument(const QString& programFolder, const QString& exeName, const QString& programIni);

} // namespace kvb
