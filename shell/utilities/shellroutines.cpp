#include "shell/utilities/shellroutines.h"

#include "core/files/filetext.h"
#include "core/files/folderlisting.h"
#include "core/workstation/processinfo.h"
#include "platform/os/paths.h"
#include "platform/os/process.h"
#include "platform/os/programfolders.h"
#include "platform/vb/error.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace kvb {

QString CallVerifCarteNotaire(const platform::db::Database& /*database*/)
{
    return QString();
}

void LaunchQmr(bool /*show*/)
{
    if (CprocessInfo().GetProcessPidByName(QStringLiteral("QMR.EXE")) != 0)
        return;
    const QString program = QStringLiteral("C:\\VEVAZUZ\\QMR\\QMR.EXE");
    if (!ExistsFile(program))
        return;
    try {
        platform::StartDetached(program, {});
    } catch (const platform::Error&) {
        // QMR that cannot start leaves the opening of the year as it was.
    }
}

QString AdvanceDraftPath(const QString& draftPath)
{
    return draftPath.left(draftPath.size() - 4) + QStringLiteral("AV") + draftPath.right(4);
}

bool HasAdvanceDraft(const QString& draftPath)
{
    QFile draft(platform::MapPath(AdvanceDraftPath(draftPath)));
    if (!draft.open(QIODevice::ReadWrite))
        return false;
    return draft.size() != 0;
}

int DeleteListedTree(const QString& path)
{
    QString folder = path;
    if (!folder.endsWith(QLatin1Char('\\')))
        folder += QLatin1Char('\\');
    const QString listingPath = QDir(platform::ProgramFolders::work()).filePath(QStringLiteral("Disk.txt"));
    QDir().mkpath(platform::ProgramFolders::work());
    QStringList lines;
    const int result = WriteFolderListing(folder, lines);
    QFile listing(listingPath);
    if (listing.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        listing.write(lines.join(QLatin1Char('\n')).toUtf8());
        listing.close();
    }
    if (result == 0 && listing.open(QIODevice::ReadOnly)) {
        const QStringList listed = QString::fromUtf8(listing.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        listing.close();
        for (const QString& line : listed) {
            const QString entry = platform::MapPath(line);
            if (line.endsWith(QLatin1Char('\\'))) {
                QDir().rmdir(entry);
            } else {
                QFile::setPermissions(entry, QFile::permissions(entry) | QFileDevice::WriteOwner);
                QFile::remove(entry);
            }
        }
    }
    QFile::remove(listingPath);
    QDir().mkpath(platform::MapPath(folder));
    return result;
}

} // namespace kvb
