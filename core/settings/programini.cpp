#include "core/settings/programini.h"

#include "core/ini/inikeys.h"
#include "platform/os/paths.h"
#include "platform/os/programfolders.h"
#include "platform/uiservices/dialogservice.h"
#include "platform/vb/format.h"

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

} // namespace

QString FindProgramIni()
{
    const QString inProgramFolder = QDir(platform::ProgramFolders::program()).filePath(programiniFileName);
    // The office's files come from Windows in any case: "Kvb.ini" counts.
    if (QFileInfo::exists(platform::MapPath(inProgramFolder)))
        return inProgramFolder;
    return QDir(platform::ProgramFolders::windows()).filePath(programiniFileName);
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
