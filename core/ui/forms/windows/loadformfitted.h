// Opening a record window at its fitted place: loaded, then set top-left in the main window.
#pragma once

namespace platform::ui {
class Window;
}

namespace kvb {

// Loads the window, catching any error of its load; when it loaded, places and sizes it with
// PlaceFormTopLeft. True when it loaded without error.
bool LoadFormFitted(platform::ui::Window& window);

} // namespace kvb
