#include "core/edi/componentattachments.h"

#include "core/files/dirpath.h"
#include "core/files/filecopy.h"
#include "core/files/filetext.h"
#include "core/settings/officefolders.h"
#include "platform/os/pathtext.h"

namespace kvb {

bool CopyToComponentsFolder(int number, const QString& source, const QString& prefix, const QString& find,
                            const QString& replacement)
{
    // Without the office's folders (no database opened yet) there is nowhere to put the file.
    if (OfficeFolders().Components.isEmpty() || !ExistsFile(source))
        return false;
    const QString none = QStringLiteral("***");
    QString name = platform::FileNameOfPath(source);
    if (find != none && replacement != none && !find.isEmpty())
        name.replace(find, replacement);
    if (prefix != none)
        name.prepend(prefix);
    const QString folder = OfficeFolders().Components + QString::number(number) + QStringLiteral("\\");
    MakeDirPath(folder);
    return CopyFileProgress(source, folder + name, QString());
}

} // namespace kvb
