#include "print/output/printoutputpicture.h"

#include "platform/os/paths/paths.h"
#include "print/job/format/printjobwriters.h"

#include <QFileInfo>
#include <QImageReader>

#include <cmath>

namespace kvb {

namespace {

constexpr qint32 printpictureWidth = 740;
constexpr qint32 printpictureNameColour = 204 + 213 * 256 + 204 * 65536;

} // namespace

void PrintPictureFile(const QString& path)
{
    QString file = platform::MapPath(path);
    if (!QFileInfo::exists(file) && file.endsWith(QLatin1String(".GIF"), Qt::CaseInsensitive))
        file = platform::MapPath(path.left(path.size() - 4) + QStringLiteral(".WMF"));

    const QSize size = QFileInfo::exists(file) ? QImageReader(file).size() : QSize();
    if (size.width() > 0 && size.height() > 0) {
        const auto height = static_cast<qint32>(std::lround(double(printpictureWidth) * size.height() / size.width()));
        PrintJobPicture({0, 0, printpictureWidth, height}, file, false);
        return;
    }
    PrintJobFont(QStringLiteral("Arial"), 90, true, false, false);
    PrintJobColor(printpictureNameColour);
    PrintJobText({0, 500, printpictureWidth, 600}, QFileInfo(platform::MapPath(path)).completeBaseName().toUpper(),
                 PrintJobAlign::Centre);
    PrintJobColor(0);
}

} // namespace kvb
