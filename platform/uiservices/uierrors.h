// Runtime error numbers that windows, control arrays and grids raise, as VB numbers them, so that
// callers porting "On Error" tests can compare them by value.
#pragma once

namespace platform::ui::err {
constexpr int ControlArrayElementMissing = 340;
constexpr int ObjectAlreadyLoaded = 360;
constexpr int CannotUnloadDesignTimeControl = 362;
constexpr int ObjectUnloaded = 364;
constexpr int InvalidPropertyArrayIndex = 381;
constexpr int FormAlreadyShownCannotShowModal = 400;
} // namespace platform::ui::err
