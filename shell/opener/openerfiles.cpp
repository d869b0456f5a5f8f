#include "shell/opener/openerfiles.h"

#include "core/files/operations/dirpath.h"
#include "core/files/operations/filetext.h"
#include "core/settings/knownfolders.h"
#include "core/records/prefs/prefs.h"
#include "platform/os/paths/paths.h"
#include "platform/os/paths/pathtext.h"
#include "platform/os/paths/programfolders.h"
#include "platform/vb/variant/conversions.h"
#include "platform/vb/dates/dates.h"
#include "platform/vb/variant/error.h"

#include <QFile>
#include <QFileInfo>
#include <QDir>

namespace kvb {

namespace {

// Where a program's version dates go. The accounting date takes the parameter described as the
// system date and the reverse, as the workstation profile reads them back: kept so.
struct OpenerfilesVersionPrefs {
    Pref fileDate;
    Pref accountingDate;
    Pref systemDate;
};

void openerfilesRecordDate(const QString& program, const OpenerfilesVersionPrefs& prefs)
{
    const QFileInfo file(platform::MapPath(GetDataFolder() + program));
    if (!file.exists())
        return;
    const QString fileDate = platform::CStr(platform::Variant(file.lastModified()));
    if (fileDate == ReadPref(prefs.fileDate))
        return;
    WritePref(prefs.fileDate, fileDate);
    WritePref(prefs.accountingDate, ReadPref(Pref::DateComptable));
    WritePref(prefs.systemDate, platform::CStr(platform::Date()));
}

QString openerfilesProgramFile(const QString& name)
{
    return QDir(platform::ProgramFolders::program()).filePath(name);
}

} // namespace

void RecordProgramVersionDates()
{
    openerfilesRecordDate(QStringLiteral("KVB.EXE"), {Pref::DateVersionKvbExe, Pref::DateSystemeInstallationKvb,
                                                      Pref::DateComptableInstallationKvb});
    openerfilesRecordDate(QStringLiteral("KVBC.EXE"), {Pref::DateVersionKvbcExe, Pref::DateSystemeInstallationKvbc,
                                                       Pref::DateComptableInstallationKvbc});
}

void InstallUpdatedConsultationProgram()
{
    const QString update = openerfilesProgramFile(QStringLiteral("KVBC-MAJ.EXE"));
    if (!QFile::exists(update))
        return;
    const QString program = openerfilesProgramFile(QStringLiteral("KVBC.EXE"));
    if (QFile::exists(program) && !QFile::remove(program))
        return;
    QFile::rename(update, program);
}

void RecordLastOpenedDb(const QString& databasePath)
{
    const QString workFolder = platform::WithTrailingBackslash(platform::ToWindowsPath(platform::ProgramFolders::work()));
    MakeDirPath(workFolder);
    try {
        WriteFileText(databasePath + QStringLiteral("\r\n"), workFolder + QStringLiteral("Kvb.log"));
    } catch (const platform::Error&) {
        // Start-up then opens the office's KVB.MDB, as on a first run.
    }
}

void MakeClosingArchiveFolder() { MakeDirPath(GetDataFolder() + QStringLiteral("ARCH")); }

} // namespace kvb
