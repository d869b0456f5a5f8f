// The users' windows are designed in twips, as the system's forms give their sizes.
#pragma once

class QWidget;

namespace kvb {

// Places and sizes the widget from twips.
void PlaceInTwips(QWidget& widget, int left, int top, int width, int height);

// Sets only the width, from twips.
void SetWidthInTwips(QWidget& widget, int width);

} // namespace kvb
