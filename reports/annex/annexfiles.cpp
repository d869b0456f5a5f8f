#include "reports/annex/annexfiles.h"

#include "core/files/shippedfiles.h"
#include "print/pagelayout/pagelayoutsheet.h"
#include "print/pagelayout/pagelayoutwrite.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace kvb {

namespace {

const QString annexfilesFolder = QStringLiteral("Anx");
const QString annexfilesSheets = QStringLiteral(":/annex/sheets/");

// Each layout is made from its sheet only when the office has no file of that name.
bool annexfilesLayouts(const QDir& target)
{
    bool written = true;
    for (const QFileInfo& sheet : QDir(annexfilesSheets).entryInfoList(QDir::Files, QDir::Name)) {
        const QString path = target.filePath(sheet.completeBaseName() + QStringLiteral(".for"));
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
    const bool copied = InstallShippedFiles(dataFolder, annexfilesFolder, resources, QDir(resources).entryList(QDir::Files, QDir::Name));
    return annexfilesLayouts(QDir(QDir(dataFolder).filePath(annexfilesFolder))) && copied;
}

} // namespace kvb
