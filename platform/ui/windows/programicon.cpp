#include "platform/ui/windows/programicon.h"

#include <QApplication>
#include <QPainter>
#include <QPixmap>

namespace platform::ui {

namespace {

QPixmap programiconDrawn(int size)
{
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(size / 64.0, size / 64.0);
    // The binding and the page.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x1f, 0x3a, 0x68));
    painter.drawRoundedRect(QRectF(6, 4, 50, 56), 6, 6);
    painter.setBrush(QColor(0xfb, 0xf8, 0xef));
    painter.drawRect(QRectF(14, 9, 37, 46));
    // The columns and lines of the ledger.
    painter.setPen(QPen(QColor(0x8a, 0x9b, 0xb8), 2.2));
    for (int y = 17; y <= 47; y += 7)
        painter.drawLine(QPointF(18, y), QPointF(47, y));
    painter.setPen(QPen(QColor(0xc0, 0x39, 0x2b), 2.2));
    painter.drawLine(QPointF(24, 11), QPointF(24, 53));
    // The seal.
    painter.setPen(QPen(QColor(0x8c, 0x6d, 0x1f), 2));
    painter.setBrush(QColor(0xd4, 0xa5, 0x2a));
    painter.drawEllipse(QPointF(46, 48), 11, 11);
    painter.setPen(QPen(QColor(0xfb, 0xf8, 0xef), 2.4));
    painter.drawLine(QPointF(41, 48), QPointF(45, 52));
    painter.drawLine(QPointF(45, 52), QPointF(52, 43));
    return pixmap;
}

} // namespace

QIcon ProgramIcon()
{
    static const QIcon icon = [] {
        QIcon drawn;
        for (const int size : {16, 24, 32, 48, 64, 128})
            drawn.addPixmap(programiconDrawn(size));
        return drawn;
    }();
    return icon;
}

void InstallProgramIcon()
{
    QApplication::setWindowIcon(ProgramIcon());
}

} // namespace platform::ui
