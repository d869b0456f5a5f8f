#include "print/output/pdffiles.h"

#include "platform/os/paths.h"
#include "platform/os/process.h"
#include "platform/vb/error.h"

#include <QFile>
#include <QImageReader>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QStandardPaths>

#include <algorithm>
#include <chrono>

namespace kvb {

namespace {

constexpr std::chrono::minutes pdffilesMergeTimeout(5);
constexpr int pdffilesResolution = 300;

} // namespace

bool PdfMergeAvailable()
{
    return !QStandardPaths::findExecutable(PdfMergeProgram).isEmpty();
}

bool MergePdfFiles(const QStringList& sources, const QString& target)
{
    const QString output = platform::MapPath(target);
    QFile::remove(output);
    if (sources.isEmpty() || !PdfMergeAvailable())
        return false;
    QStringList arguments;
    for (const QString& source : sources)
        arguments << platform::MapPath(source);
    // With a single source pdfunite refuses: the copy is the merge.
    if (arguments.size() == 1)
        return QFile::copy(arguments.first(), output);
    arguments << output;
    try {
        platform::Process process = platform::Process::start(PdfMergeProgram, arguments);
        if (!process.waitForEnd(pdffilesMergeTimeout)) {
            process.kill();
            QFile::remove(output);
            return false;
        }
        if (process.crashed() || process.exitCode() != 0) {
            QFile::remove(output);
            return false;
        }
    } catch (const platform::Error&) {
        QFile::remove(output);
        return false;
    }
    return QFile::exists(output);
}

bool ConvertImageToPdf(const QString& picture, const QString& target)
{
    const QString output = platform::MapPath(target);
    QFile::remove(output);
    QImageReader reader(platform::MapPath(picture));
    reader.setAutoTransform(true);
    // A TIFF file holds the scanned pages; another picture's frames (an animated GIF) are not.
    const int pages = reader.format() == "tiff" ? std::max(1, reader.imageCount()) : 1;
    QImage image = reader.read();
    if (image.isNull())
        return false;
    {
        QPdfWriter writer(output);
        writer.setResolution(pdffilesResolution);
        QPainter painter;
        bool first = true;
        int page = 1;
        do {
            const QPageLayout::Orientation orientation =
                image.width() > image.height() ? QPageLayout::Landscape : QPageLayout::Portrait;
            writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), orientation, QMarginsF()));
            if (first) {
                if (!painter.begin(&writer))
                    return false;
                first = false;
            } else {
                writer.newPage();
            }
            const QRect area = painter.viewport();
            painter.drawImage(QRect(area.topLeft(), image.size().scaled(area.size(), Qt::KeepAspectRatio)), image);
            image = page < pages && reader.jumpToImage(page) ? reader.read() : QImage();
            ++page;
        } while (!image.isNull());
        painter.end();
    }
    return QFile::exists(output);
}

bool IsPdfConvertiblePicture(const QString& fileName)
{
    for (const char* extension : {".jpg", ".jpeg", ".png", ".gif", ".tif", ".tiff"})
        if (fileName.endsWith(QLatin1String(extension), Qt::CaseInsensitive))
            return true;
    return false;
}

} // namespace kvb
