// The few properties the shared routines read off any control, menu item or window, whatever its
// Qt class, with the meaning the system's code gives them: Enabled, Visible and Caption.
#pragma once

#include "platform/vb/variant/variant.h"

#include <QString>

class QObject;
class QWidget;

namespace kvb {

// Visible as a window sets it: the widget's own setting, which a control keeps while its window
// is hidden and which Qt's isVisible() does not tell. An MDI child answers for its frame.
bool VisibleProp(const QWidget& widget);

// Enabled as set on the object itself: a control stays Enabled while its window is disabled.
bool EnabledProp(const QObject& object);

// A window's title, the text of a label, button or check box, a frame's title, a menu item's
// text ("-" for a separator); "" for an object that shows none.
QString CaptionProp(const QObject& object);

// GetObjProp: "Enabled", "Visible" or "Caption" of a control, menu item or window; Empty for any
// other name and for an object that is neither a widget nor a menu item. Tests alone: road missing: the shell reads controls' properties by name.
platform::Variant GetObjProp(const QString& property, const QObject* object);

} // namespace kvb
