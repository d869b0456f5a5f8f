// How a key leaves a box of the list windows' limits: Enter and Tab forward, Shift+Tab and Escape
// back, any other key stays in the box.
#pragma once

class QKeyEvent;

namespace kvb {

enum class BoxLeave { Stay, Forward, Back };

BoxLeave BoxLeaveOf(const QKeyEvent& key);

} // namespace kvb
