#include "schema/rebuild/rebuildblocking.h"

#include "core/files/filetext.h"
#include "core/settings/knownfolders.h"

namespace kvb {

namespace {
QString blockingText;
} // namespace

QString BlockingErrorText()
{
    return blockingText;
}

void SetBlockingErrorText(const QString& text)
{
    blockingText = text;
}

void AppendBlockingError(const QString& line)
{
    blockingText += line + QStringLiteral("\r\n");
}

QString BlockingErrorFilePath()
{
    return GetDataFolder() + QStringLiteral("ERR BLOQUANTE.TXT");
}

void WriteBlockingErrorFile(const QString& databasePath)
{
    WriteFileText(QStringLiteral("RECONSTRUIRE ") + databasePath + QStringLiteral("\r\n------------\r\n") + blockingText,
                  BlockingErrorFilePath());
}

} // namespace kvb
