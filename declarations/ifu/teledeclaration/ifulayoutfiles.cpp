#include "declarations/ifu/teledeclaration/ifulayoutfiles.h"

#include "core/files/shippedfiles.h"

namespace kvb {

bool InstallIfuLayoutFiles(const QString& dataFolder)
{
    bool written = InstallShippedFiles(dataFolder, QStringLiteral("ANX/IFU"), QStringLiteral(":/ifu/IFU/"),
                                        {QStringLiteral("TD-RCM.txt"), QStringLiteral("TD-DE.txt")});
    // The covering letter of the statements 2561-TER, for both letter editors.
    for (const QString letters : {QStringLiteral("Courriers/Lettres-types"), QStringLiteral("Courriers RTF/Lettres-types")})
        written = InstallShippedFiles(dataFolder, letters, QStringLiteral(":/ifu/Lettres-types/"),
                                       {QStringLiteral("81 - Accompagnement 2561-TER.rtf")})
                  && written;
    return written;
}

} // namespace kvb
