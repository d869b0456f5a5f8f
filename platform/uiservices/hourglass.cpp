/*
 * Turns the wait cursor on and off through one flag, shared by the functions and the scope class.
 */
#include "platform/uiservices/hourglass.h"

#include <QCursor>
#include <QGuiApplication>

namespace platform::ui {

namespace {
bool hourglassOn = false;
}

void SetHourglass(bool on)
{
    // Qt stacks override cursors, so a second push would need a second restore; this test keeps at
    // most one from here.
    if (on == hourglassOn)
        return;
    hourglassOn = on;
    if (on)
        QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    else
        QGuiApplication::restoreOverrideCursor();
}

bool IsHourglass()
{
    return hourglassOn;
}

Hourglass::Hourglass() : wasOn_(hourglassOn)
{
    SetHourglass(true);
}

Hourglass::~Hourglass()
{
    SetHourglass(wasOn_);
}

} // namespace platform::ui
