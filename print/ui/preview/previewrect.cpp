// The preview's layout-measuring rectangle: laid over the page, moved and sized with the keys or
// the mouse, it gives the layout code of the box it covers.
#include "print/ui/preview/preview.h"

#include "core/ini/inikeys.h"
#include "core/settings/programini.h"
#include "platform/os/paths/programfolders.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QScrollBar>

namespace kvb {

namespace {

const QString rectSection = QStringLiteral("PREVIEW-FORMULAIRE");
const QString rectWidthKey = QStringLiteral("LBLRECT.WIDTH");
const QString rectHeightKey = QStringLiteral("LBLRECT.HEIGHT");
constexpr int rectTwipsPerPixel = 15;
constexpr int rectEdgeGrip = 4; // 60 twips
constexpr int rectMinimumSize = 8; // 120 twips

bool rectToolEnabled()
{
    return ReadIniKey(QStringLiteral("PARAM"), QStringLiteral("PREVIEW_FORMULAIRE"), QString(), ProgramIniPath())
           == QLatin1String("1");
}

int rectIniPixels(const QString& key, int current)
{
    bool ok = false;
    const int twips = ReadIniKey(rectSection, key, QString(), ProgramIniPath()).toInt(&ok);
    return ok && twips > 0 ? twips / rectTwipsPerPixel : current;
}

} // namespace

void PrPreview::Image1_DblClick()
{
    Picture1.save(QDir(platform::ProgramFolders::work()).filePath(QStringLiteral("PREVIEW.BMP")), "BMP");
}

bool PrPreview::lblRect_KeyDown(int key, Qt::KeyboardModifiers modifiers)
{
    if (!rectToolEnabled())
        return false;
    if ((modifiers & Qt::ControlModifier) && (modifiers & Qt::ShiftModifier)) {
        if (!lblRect->isHidden()) {
            lblRect->hide();
        } else {
            lblRect->resize(rectIniPixels(rectWidthKey, lblRect->width()), rectIniPixels(rectHeightKey, lblRect->height()));
            lblRect->show();
            lblRect->raise();
            keepRectOnImage();
        }
        return true;
    }
    if (lblRect->isHidden())
        return false;
    QRect place = lblRect->geometry();
    const bool sizing = modifiers & Qt::ControlModifier;
    switch (key) {
    case Qt::Key_Left:
        sizing ? place.setWidth(place.width() - 1) : place.translate(-1, 0);
        break;
    case Qt::Key_Right:
        sizing ? place.setWidth(place.width() + 1) : place.translate(1, 0);
        break;
    case Qt::Key_Up:
        sizing ? place.setHeight(place.height() - 1) : place.translate(0, -1);
        break;
    case Qt::Key_Down:
        sizing ? place.setHeight(place.height() + 1) : place.translate(0, 1);
        break;
    default:
        return false;
    }
    lblRect->setGeometry(place);
    keepRectOnImage();
    return true;
}

QString PrPreview::lblRectText() const
{
    const int scroll = VScroll1->value();
    const int v = scroll != 0 ? scroll - 1 : 0;
    const QRect place = lblRect->geometry();
    return QStringLiteral("aRect.Left=iLeft + %1\r\naRect.Top=iTop + %2\r\naRect.Right=aRect.Left+%3\r\n"
                          "aRect.Bottom=aRect.Top+%4\r\n")
        .arg(place.x() - 36)
        .arg(place.y() + v - 29)
        .arg(place.width() - 1)
        .arg(place.height() - 1);
}

void PrPreview::lblRect_DblClick()
{
    QApplication::clipboard()->setText(lblRectText());
    WriteIniKey(rectSection, rectWidthKey, QString::number(lblRect->width() * rectTwipsPerPixel), ProgramIniPath());
    WriteIniKey(rectSection, rectHeightKey, QString::number(lblRect->height() * rectTwipsPerPixel), ProgramIniPath());
    QApplication::beep();
}

void PrPreview::keepRectOnImage()
{
    QRect place = lblRect->geometry();
    place.setWidth(std::clamp(place.width(), rectMinimumSize, std::max(rectMinimumSize, Image1->width())));
    place.setHeight(std::clamp(place.height(), rectMinimumSize, std::max(rectMinimumSize, Image1->height())));
    place.moveLeft(std::max(place.x(), Image1->x()));
    place.moveTop(std::max(place.y(), Image1->y()));
    lblRect->setGeometry(place);
}

void PrPreview::dragRect(const QPoint& to)
{
    const QPoint moved = to - dragStart_;
    QRect place = dragGeometry_;
    if (dragResize_)
        place.setSize(place.size() + QSize(moved.x(), moved.y()));
    else
        place.translate(moved);
    lblRect->setGeometry(place);
    keepRectOnImage();
}

void PrPreview::keyPressEvent(QKeyEvent* event)
{
    if (!lblRect_KeyDown(event->key(), event->modifiers()))
        platform::ui::Window::keyPressEvent(event);
}

bool PrPreview::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Image1 && event->type() == QEvent::MouseButtonDblClick) {
        Image1_DblClick();
        return true;
    }
    if (watched != lblRect)
        return platform::ui::Window::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        dragStart_ = mouse->globalPosition().toPoint();
        dragGeometry_ = lblRect->geometry();
        const QPoint at = mouse->position().toPoint();
        dragResize_ = at.x() >= lblRect->width() - rectEdgeGrip || at.y() >= lblRect->height() - rectEdgeGrip;
        return true;
    }
    case QEvent::MouseMove:
        dragRect(static_cast<QMouseEvent*>(event)->globalPosition().toPoint());
        return true;
    case QEvent::MouseButtonDblClick:
        lblRect_DblClick();
        return true;
    default:
        return false;
    }
}

} // namespace kvb
