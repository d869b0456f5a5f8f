/*
 * Decodes the picture frame by frame with one QImageReader and paints each frame on its own PDF
 * page. The first frame is read before the target is opened, so an unreadable picture leaves an
 * existing target untouched.
 */
#include "print/output/imagepdf.h"

#include "platform/os/paths/paths.h"

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>

namespace kvb {

bool WriteImagePdf(const QString& image, const QString& pdf)
{
    QImageReader reader(platform::MapPath(image));
    // Makes read() apply the orientation stored in the picture, so a photograph taken sideways
    // comes out upright.
    reader.setAutoTransform(true);
    QImage frame = reader.read();
    if (frame.isNull())
        return false;
    const QString target = platform::MapPath(pdf);
    bool written = false;
    {
        // The block closes the writer before the removal below: Windows does not remove a file
        // that is still open.
        QPdfWriter writer(target);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter));
        writer.setResolution(150);
        QPainter painter;
        if (painter.begin(&writer)) {
            for (bool first = true; !frame.isNull(); first = false) {
                if (!first)
                    writer.newPage();
                const QRect page = painter.viewport();
                // Fitted into the page, its proportions kept.
                const double scale = std::min(double(page.width()) / frame.width(), double(page.height()) / frame.height());
                // The printable area is about 1122 by 1635 dots: a frame of 2244 by 1000 gets the
                // scale 0.5 and is drawn about 1122 by 500. Small frames are enlarged the same
                // way.
                painter.drawImage(QRect(page.topLeft(), QSize(int(frame.width() * scale), int(frame.height() * scale))), frame);
                frame = reader.jumpToNextImage() ? reader.read() : QImage();
            }
            written = painter.end();
        }
    }
    if (!written)
        QFile::remove(target);
    return written;
}

} // namespace kvb
