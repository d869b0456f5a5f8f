/*
 * Answers the Shift and Ctrl queries from an override when one is set, otherwise from the
 * keyboard.
 */
#include "platform/uiservices/keystate.h"

#include <QGuiApplication>
#include <optional>

namespace platform::ui {

namespace {
std::optional<Qt::KeyboardModifiers> heldKeysOverride;

Qt::KeyboardModifiers keysHeldNow()
{
    return heldKeysOverride ? *heldKeysOverride : QGuiApplication::queryKeyboardModifiers();
}
} // namespace

bool IsShiftDown()
{
    return keysHeldNow().testFlag(Qt::ShiftModifier);
}

bool IsControlDown()
{
    return keysHeldNow().testFlag(Qt::ControlModifier);
}

// Whether an override existed is kept apart from its value, since NoModifier can itself be an
// override. Nested scopes must end in reverse order.
HeldKeys::HeldKeys(Qt::KeyboardModifiers modifiers)
    : hadOverride_(heldKeysOverride.has_value()), previous_(heldKeysOverride.value_or(Qt::NoModifier))
{
    heldKeysOverride = modifiers;
}

HeldKeys::~HeldKeys()
{
    if (hadOverride_)
        heldKeysOverride = previous_;
    else
        heldKeysOverride.reset();
}

} // namespace platform::ui
