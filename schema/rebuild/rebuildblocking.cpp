#include "schema/rebuild/rebuildblocking.h"

#include "core/files/operations/filetext.h"
#include "core/settings/knownfolders.h"
#include "platform/vb/variant/error.h"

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

void ReadBlockingErrorFile()
{
    try {
        blockingText = ReadFileText(BlockingErrorFilePath());
    } catch (const platform::Error&) {
        // A file another workstation is writing: read again at the next opening.
        blockingText.clear();
    }
}

} // namespace kvb
