/*
 * Supplies the technical utilities window with its two lists of safety copies and with the archive
 * switch. TechUtilitiesCopies works out and creates the folder first, then fills files and lines
 * in parallel, so that one index serves both. The archive switch is nothing but the existence of a
 * marker file.
 */
#include "shell/utilities/techutilities.h"

#include "core/files/operations/dirpath.h"
#include "core/files/operations/filedelete.h"
#include "core/files/operations/filetext.h"
#include "core/records/year/maindb.h"
#include "core/settings/knownfolders.h"
#include "platform/os/paths/paths.h"
#include "platform/vb/variant/error.h"
#include "schema/repair/opening/savcopy.h"

#include <QDir>
#include <QFile>

namespace kvb {

TechCopyList TechUtilitiesCopies(int listIndex)
{
    TechCopyList list;
    list.folder = SavCopyFolder() + (listIndex == 1 ? QStringLiteral("ANT\\") : QString());
    MakeDirPath(list.folder);
    if (listIndex == 1) {
        list.files = QDir(platform::MapPath(list.folder))
                         .entryList({QStringLiteral("KVB*.MDB")}, QDir::Files, QDir::Name | QDir::IgnoreCase);
        list.lines = list.files;
        return list;
    }
    for (const QString& copy : ListSavCopies(MainDb().Name())) {
        // Names without "#" are left out of both lists, which keeps their indexes aligned.
        if (!copy.contains(u'#'))
            continue;
        list.files << copy;
        list.lines << SavCopyLine(copy);
    }
    return list;
}

bool SetArchiveInactive(bool inactive)
{
    if (inactive) {
        // The marker goes only into an existing "ANT\": without closed years there is no archive.
        QFile marker(platform::MapPath(ArchiveInactiveMarker()));
        // Opening for writing is enough to create the marker; its content is not used here.
        if (marker.open(QIODevice::WriteOnly))
            marker.close();
    } else {
        try {
            KillFile(ArchiveInactiveMarker());
        } catch (const platform::Error&) {
            // Already gone, or held: the box shows what is there.
        }
    }
    // The state is read again instead of echoing the argument, so a failed creation or deletion
    // shows in the answer.
    return ArchiveInactive();
}

} // namespace kvb
