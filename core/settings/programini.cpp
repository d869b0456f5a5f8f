#include "core/settings/programini.h"

#include "core/ini/inikeys.h"
#include "platform/os/files/filestamp.h"
#include "platform/os/paths/paths.h"
#include "platform/os/paths/programfolders.h"
#include "platform/uiservices/dialogservice.h"
#include "platform/vb/format/format.h"

#include <QDir>
#include <QFileInfo>

namespace kvb {

namespace {

const QString programiniFileName = QStringLiteral("KVB.INI");
const QString programiniSection = QStringLiteral("PARAM");

QString& programiniSettledPath()
{
    static QString path;
    return path;
}

bool programiniSwitchOn(const QString& key)
{
    return ReadProgramParam(key, QStringLiteral("0")) == QLatin1String("1");
}

// Where the ini was last looked for, and the program folder's time then: a file added to the
// folder, removed or renamed there changes that time.
struct ProgramIniFound {
    QString program;
    QString windows;
    platform::FileStamp folder;
    QString path;
};

QString programiniLookFor(const QString& program, const QString& windows)
{
    const QString inProgramFolder = QDir(program).filePath(programiniFileName);
    // The office's files come from Windows in any case: "Kvb.ini" counts.
    if (QFileInfo::exists(platform::MapPath(inProgramFolder)))
        return inProgramFolder;
    return QDir(windows).filePath(programiniFileName);
}

} // namespace

// Looking through the folder for the name in any case costs a listing of it; the answer is kept
// until the folders are set elsewhere or the program folder changes.
QString FindProgramIni()
{
    static ProgramIniFound found;
    const QString program = platform::ProgramFolders::program();
    const QString windows = platform::ProgramFolders::windows();
    const platform::FileStamp folder = platform::StampOfFile(platform::MapPath(program));
    if (found.path.isEmpty() || found.program != program || found.windows != windows || found.folder != folder
        || folder.size < 0)
        found = {program, windows, folder, programiniLookFor(program, windows)};
    return found.path;
}

QString ProgramIniPath()
{
    const QString& settled = programiniSettledPath();
    return settled.isEmpty() ? FindProgramIni() : settled;
}

void SetProgramIniPath(const QString& path)
{
    programiniSettledPath() = path;
}

QString ReadProgramParam(const QString& key, const QString& defaultValue)
{
    return ReadIniKey(programiniSection, key, defaultValue, ProgramIniPath());
}

void WriteProgramParam(const QString& key, const QString& value)
{
    WriteIniKey(programiniSection, key, value, ProgramIniPath());
}

void TraceMsg(const platform::Variant& message)
{
    if (programiniSwitchOn(QStringLiteral("TRACE")))
        platform::ui::MsgBox(platform::Format(message)); // Format: a Null message shows empty, never raises
}

bool IsMakerWorkstation()
{
    return programiniSwitchOn(QStringLiteral("ORDIWEX"));
}

} // namespace kvb
