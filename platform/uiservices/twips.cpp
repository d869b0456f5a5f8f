#include "platform/uiservices/twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>

namespace platform::ui {

namespace {
constexpr double twipsPerPixelWithoutScreen = 15.0;
}

double TwipsPerPixelAt(double dotsPerInch)
{
    return TwipsPerInch / dotsPerInch;
}

double TwipsPerPixelX()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? TwipsPerPixelAt(screen->logicalDotsPerInchX()) : twipsPerPixelWithoutScreen;
}

double TwipsPerPixelY()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? TwipsPerPixelAt(screen->logicalDotsPerInchY()) : twipsPerPixelWithoutScreen;
}

int TwipsToPixels(double twips, double twipsPerPixel)
{
    return static_cast<int>(std::lround(twips / twipsPerPixel));
}

int PixelsToTwips(int pixels, double twipsPerPixel)
{
    return static_cast<int>(std::lround(pixels * twipsPerPixel));
}

int TwipsToPixelsX(double twips)
{
    return TwipsToPixels(twips, TwipsPerPixelX());
}

int TwipsToPixelsY(double twips)
{
    return TwipsToPixels(twips, TwipsPerPixelY());
}

int PixelsToTwipsX(int pixels)
{
    return PixelsToTwips(pixels, TwipsPerPixelX());
}

int PixelsToTwipsY(int pixels)
{
    return PixelsToTwips(pixels, TwipsPerPixelY());
}

} // namespace platform::ui
