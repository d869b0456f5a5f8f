// A page of the current print job drawn for a comparison with a reference image, the print time
// of the report header blanked: it is the one thing that changes from run to run.
#pragma once

#include "print/render/renderpage.h"

#include <QImage>
#include <QPainter>

namespace kvbtest {

inline QImage ReportPageImage(int page)
{
    QImage image = kvb::RenderPrintJobPageImage(page, 1);
    QPainter painter(&image);
    painter.fillRect(QRect(440, 20, 250, 28), Qt::white);
    return image;
}

} // namespace kvbtest
