#include "reports/annex/annexfiles.h"

#include "core/files/shippedfiles.h"
#include "core/settings/knownfolders.h"
#include "print/pagelayout/pagelayoutsheet.h"
#include "print/pagelayout/pagelayoutwrite.h"
#include "platform/os/paths/paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace kvb {

namespace {

const QString annexfilesSheets = QStringLiteral(":/annex/sheets/");

// Each layout is made from its sheet only when the office has no file of that name.
bool annexfilesLayouts(const QString& target)
{
    bool written = true;
    for (const QFileInfo& sheet : QDir(annexfilesSheets).entryInfoList(QDir::Files, QDir::Name)) {
        const QString path = platform::MapPath(sheet.completeBaseName() + QStringLiteral(".for"), target);
        if (QFileInfo::exists(path))
            continue;
        QFile file(sheet.filePath());
        if (!file.open(QIODevice::ReadOnly)) {
            written = false;
            continue;
        }
        const PageLayoutFile layout = PageLayoutFromSheet(QString::fromUtf8(file.readAll()), sheet.fileName());
        written = InstallShippedBytes(path, EncodePageLayout(layout)) && written;
    }
    return written;
}

} // namespace

bool InstallAnnexFiles(const QString& dataFolder)
{
    const QString resources = QStringLiteral(":/annex/Anx/");
    const bool copied = InstallShippedFiles(dataFolder, AnnexFolderName, resources, QDir(resources).entryList(QDir::Files, QDir::Name));
    return annexfilesLayouts(platform::MapPath(AnnexFolderName, dataFolder)) && copied;
}

} // namespace kvb
