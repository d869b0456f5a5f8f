// Twips, the unit of every size and position the system's windows give: 1440 to the inch, so
// 15 to the pixel on a screen of 96 logical dots per inch.
#pragma once

namespace platform::ui {

constexpr double TwipsPerInch = 1440.0;

double TwipsPerPixelAt(double dotsPerInch);

// The primary screen's (15 when there is none).
double TwipsPerPixelX();
double TwipsPerPixelY();

// Rounded to the nearest pixel or twip.
int TwipsToPixels(double twips, double twipsPerPixel);
int PixelsToTwips(int pixels, double twipsPerPixel);
int TwipsToPixelsX(double twips);
int TwipsToPixelsY(double twips);
int PixelsToTwipsX(int pixels);
int PixelsToTwipsY(int pixels);

} // namespace platform::ui
