#include "core/workstation/messages/makermessages.h"

#include "core/files/operations/filetext.h"
#include "core/ini/inikeys.h"
#include "core/settings/knownfolders.h"
#include "core/records/year/maindb.h"
#include "core/workstation/messages/makermessageshost.h"
#include "core/records/prefs/prefs.h"
#include "core/settings/programini.h"
#include "core/workstation/posts/workstation.h"
#include "core/workstation/posts/workstationenv.h"
#include "core/workstation/posts/workstationprofile.h"
#include "core/records/year/yearflags.h"
#include "platform/os/paths/paths.h"
#include "platform/os/paths/programfolders.h"
#include "platform/vb/variant/conversions.h"
#include "platform/vb/dates/dates.h"
#include "platform/vb/variant/error.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace kvb {

namespace {

const QString messagesSection = QStringLiteral("MESSAGE");

struct MakerMessagesRun {
    bool profileWritten = false;
    bool counted = false;
};

MakerMessagesRun& messagesRun()
{
    static MakerMessagesRun run;
    return run;
}

QString messagesIniKey(const QString& key, const QString& defaultValue)
{
    return ReadIniKey(messagesSection, key, defaultValue, ProgramIniPath());
}

void messagesWriteIniKey(const QString& key, const QString& value)
{
    WriteIniKey(messagesSection, key, value, ProgramIniPath());
}

QString messagesNow()
{
    return platform::CStr(platform::Now());
}

bool messagesMayCheck()
{
    if (IsMakerWorkstation() || Workstation().WorkstationNo != 1)
        return false;
    if (IsDemoDatabase() && ReadProgramParam(QStringLiteral("MODE"), QString()) != QLatin1String("TECH"))
        return false;
    return IsInternetConnected() && EntryAllowed() && platform::Val(ReadPref(Pref::Crpcen)) > 0;
}

// LASTCHECK is not a date, or is more than two hours old.
bool messagesCheckDue()
{
    const QString last = messagesIniKey(QStringLiteral("LASTCHECK"), QString());
    if (!platform::IsDate(last))
        return true;
    const double elapsedDays = platform::CDbl(platform::Now()) - platform::CDbl(platform::CDate(last));
    return elapsedDays * 24.0 > 2.0;
}

// The copy of the profile in LOG\ of the data folder: the database's file name in lower case,
// ".mdb" made ".inf".
QString messagesProfileCopy()
{
    QString name = QFileInfo(MainDb().Name()).fileName().toLower();
    name.replace(QStringLiteral(".mdb"), QStringLiteral(".inf"));
    return GetDataFolder() + QStringLiteral("LOG\\") + name;
}

void messagesLeaveProfile()
{
    const QString profile = QDir(platform::ProgramFolders::work()).filePath(QStringLiteral("PROFIL.TMP"));
    try {
        QDir().mkpath(platform::ProgramFolders::work());
        WriteWorkstationProfile(profile);
        const QString copy = messagesProfileCopy();
        QDir().mkpath(QFileInfo(platform::MapPath(copy)).absolutePath());
        QFile::remove(platform::MapPath(copy));
        if (QFile::copy(profile, platform::MapPath(copy)))
            WriteIniKey(QStringLiteral("PROFIL"), QStringLiteral("DATE"),
                        platform::CStr(platform::Date()), copy);
    } catch (const platform::Error&) {
        // The profile only informs the maker: the check goes on without it.
    }
}

int messagesCountFiles(const QStringList& folders)
{
    int total = 0;
    const QString root = GetDataFolder() + QStringLiteral("Msg\\");
    for (const QString& folder : folders)
        total += int(QDir(platform::MapPath(root + folder)).entryList(QDir::Files).size());
    return total;
}

} // namespace

void CheckMakerMessages()
{
    MakerMessagesHost* host = InstalledMakerMessagesHost();
    if (host == nullptr || !messagesMayCheck())
        return;

    QDir().mkpath(platform::MapPath(GetDataFolder() + QStringLiteral("Msg\\")));
    const QFileInfo helper(platform::MapPath(GetDataFolder() + QStringLiteral("ANX\\FtpMaj.exe")));
    if (messagesCheckDue() && helper.exists()) {
        messagesWriteIniKey(QStringLiteral("LASTCHECK"), messagesNow());
        const bool profileHelper = helper.lastModified().toString(QStringLiteral("yyyyMMdd")) >= QLatin1String("20060804");
        if (profileHelper && !messagesRun().profileWritten) {
            messagesRun().profileWritten = true;
            messagesLeaveProfile();
        }
    }

    if (host->MessageCheckLabelVisible())
        return;
    if (host->VisibleWindowsBesideBackground() != 1 && messagesRun().counted)
        return;
    messagesRun().counted = true;
    messagesWriteIniKey(QStringLiteral("LASTREAD"), messagesNow());
    const int total = messagesCountFiles(host->MessageFolders());
    if (total == ReadIniKeyNumber(messagesSection, QStringLiteral("LASTCOUNT"), QStringLiteral("-1"), ProgramIniPath()))
        return;
    messagesWriteIniKey(QStringLiteral("LASTCOUNT"), QString::number(total));
    if (total != 0)
        host->ShowMessageWindow();
}

void ResetMakerMessagesRun()
{
    messagesRun() = MakerMessagesRun();
}

} // namespace kvb
