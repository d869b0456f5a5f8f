// The toolkit's own windows (the file and folder dialogs, the standard buttons) in French, as
// every other text of the program: Qt's French translations, shipped with the toolkit, and the
// few texts they leave in English.
#pragma once

namespace platform::ui {

// Installs the translations into the running application, once.
void InstallToolkitFrench();

} // namespace platform::ui
