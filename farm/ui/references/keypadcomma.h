// In the farm windows the decimal key of the numeric keypad types a comma, whatever the keyboard's
// layout gives for it.
#pragma once

class QWidget;

namespace kvb::farm {

// Every text box of the window, those added later excepted, types "," for the keypad's decimal key.
void TypeKeypadComma(QWidget& window);

} // namespace kvb::farm
