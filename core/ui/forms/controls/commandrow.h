// The row of buttons Command1(0), Command1(1)... of a dialog, each reporting its index.
#pragma once

#include "platform/ui/controls/controlarray.h"

#include <functional>
#include <initializer_list>

class QHBoxLayout;
class QObject;
class QPushButton;
class QWidget;

namespace kvb {

// keyFilter, when given, sees the buttons' keys; such buttons take no Enter of their own.
QHBoxLayout* CommandRow(QWidget& dialog, platform::ui::ControlArray<QPushButton>& buttons,
                        std::initializer_list<const char*> captions, const std::function<void(int)>& clicked,
                        QObject* keyFilter = nullptr);

} // namespace kvb
