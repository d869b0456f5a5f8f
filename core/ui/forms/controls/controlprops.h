// The two properties of a control that the system's windows set at design time and Qt widgets
// lack: Tag, a free text that shared routines search for words ("NOTAB", "UCASE"), and Index,
// the control's place in its control array. Windows set them as they build their controls.
#pragma once

#include <QString>

class QWidget;

namespace kvb {

// "" until set.
QString ControlTag(const QWidget& control);
void SetControlTag(QWidget& control, const QString& tag);

// -1 for a control that belongs to no array.
int ControlIndex(const QWidget& control);
void SetControlIndex(QWidget& control, int index);

} // namespace kvb
