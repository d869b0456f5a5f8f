#include "print/render/programfonts.h"

#include "core/files/folders/folderentries.h"
#include "platform/os/paths/paths.h"
#include "platform/os/paths/pathtext.h"

#include <QDir>
#include <QFontDatabase>

namespace kvb {

QString ProgramFontsFolder(const QString& officeFolder)
{
    return platform::WithTrailingBackslash(officeFolder) + QStringLiteral("Anx\\#FONT");
}

void LoadProgramFonts(const QString& fontsFolder)
{
    const QString native = platform::MapPath(fontsFolder);
    for (const FolderEntry& entry : MatchingFolderEntries(native, QStringLiteral("*.*"))) {
        if (!entry.isFolder)
            QFontDatabase::addApplicationFont(QDir(native).filePath(entry.name));
    }
}

} // namespace kvb
