#include "print/render/renderpage.h"

#include "core/files/operations/filetext.h"
#include "platform/os/paths/programfolders.h"
#include "print/job/format/printjobplayer.h"
#include "print/job/printjobstate.h"
#include "print/render/renderscan.h"

#include <QDir>
#include <QPainter>

namespace kvb {

namespace {

constexpr double pagePictureScale = 0.97;
constexpr int pagePictureWidth = 793;
constexpr int pagePictureHeight = 1130;
constexpr int pagePictureDotsPerMeter = 3780; // 96 dots per inch

} // namespace

QString RenderPrintJobPage(RenderTarget& target, int page, int zoom)
{
    PrintJobReader reader(PrintJobEngine().JobPath);
    return RenderPrintJobPage(target, reader, page, zoom);
}

QString RenderPrintJobPage(RenderTarget& target, PrintJobReader& reader, int page, int zoom)
{
    const PointedEntriesState& modes = PointedEntries();
    const qint16 orientation = PrintJobEngine().PageOrientation;
    const QList<PrintJobRecord> records = reader.page(page);
    PointedEntriesPage rules;
    for (const PrintJobRecord& record : records) {
        if (modes.ScanMode || modes.ExtractMode)
            rules.feed(record);
        if (!modes.ScanMode)
            DrawPrintJobRecord(target, record, zoom, orientation);
    }
    if (rules.extracted().isEmpty())
        return QString();
    WriteFileText(rules.extracted(), QDir(platform::ProgramFolders::work()).filePath(QStringLiteral("rqb.txt")));
    return rules.extracted();
}

QImage NewPagePicture(int zoom, qint16 orientation)
{
    zoom = std::max(1, zoom);
    int width = qRound(pagePictureWidth * pagePictureScale) * zoom;
    int height = qRound(pagePictureHeight * pagePictureScale) * zoom;
    if (orientation == 2)
        std::swap(width, height);
    QImage picture(width, height, QImage::Format_RGB32);
    picture.setDotsPerMeterX(pagePictureDotsPerMeter);
    picture.setDotsPerMeterY(pagePictureDotsPerMeter);
    picture.fill(Qt::white);
    return picture;
}

QImage RenderPrintJobPageImage(int page, int zoom)
{
    QImage picture = NewPagePicture(zoom, PrintJobEngine().PageOrientation);
    QPainter painter(&picture);
    RenderTarget target = MakeRenderTarget(painter, RenderSurface::Picture);
    RenderPrintJobPage(target, page, zoom);
    painter.end();
    return picture;
}

} // namespace kvb
