// Which window a window of its own belongs to, and where it first appears. A window stays above
// its owner, as a dialog of the desktop does (a click in the main window must not bury it), and
// opens centred on its owner unless its own code placed it.
#pragma once

#include <QRect>

class QWidget;

namespace platform::ui {

// The owner of a window about to be shown: for a modal one the window of the program that has
// the keyboard (the one shown modally on top first); for a modeless one the main window. None
// when that window is not shown, or is the window itself.
QWidget* OwnerOf(const QWidget& window, bool modal);

// Makes the window stay above its owner and, the first time it is shown, unless its code moved
// it, centres it on its owner's frame (on the screen's working area without owner).
void PlaceOverOwner(QWidget& window, bool modal);

// A window of its own that no code sized takes the size its controls ask, as show() would give
// it, so that the size measured or centred before it is shown is the size shown.
void SizeAsShown(QWidget& window);

// A rectangle of that size centred on the area.
QRect CentredIn(const QSize& size, const QRect& area);

} // namespace platform::ui
