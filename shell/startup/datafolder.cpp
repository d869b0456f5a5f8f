#include "shell/startup/datafolder.h"

#include <QDir>
#include <QStandardPaths>

namespace kvb {

QString NamedDataFolder(const QString& commandLineFolder)
{
    const QString named = commandLineFolder.isEmpty() ? qEnvironmentVariable("KVB_DATA") : commandLineFolder;
    return named.isEmpty() ? QString() : QDir(named).absolutePath();
}

QString DefaultDataFolder()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)).filePath(QStringLiteral("kvb/data"));
}

} // namespace kvb
