#include "letters/templates/shippedletters.h"

#include "core/files/shippedfiles.h"

#include <QDir>

namespace kvb {

bool InstallLetterFiles(const QString& dataFolder)
{
    bool written = true;
    // The letters window reads "Courriers\", the rich-text letters "Courriers RTF\".
    for (const QString folder : {QStringLiteral("Courriers"), QStringLiteral("Courriers RTF")})
        written = InstallShippedTree(QStringLiteral(":/letters"), QDir(dataFolder).filePath(folder)) && written;
    return written;
}

} // namespace kvb
