// The shared progress window of the print engine, as the file copies and other long work of the
// core services drive it: a caption, one text line, no cancel button. The print engine installs
// its window at start-up; until then (and in tests that install none) the work runs unseen.
#pragma once

#include <QString>

namespace kvb {

class ProgressWindow {
public:
    virtual ~ProgressWindow() = default;
    // Shows the window with that caption, its "Annuler" button hidden and its text empty.
    virtual void Show(const QString& caption) = 0;
    virtual void SetText(const QString& text) = 0;
    virtual void Unload() = 0;
    // The same window with its "Annuler" button shown, for work the user may stop.
    virtual void ShowCancellable(const QString& caption) { Show(caption); }
    // Another caption for the shown button than "Annuler", until the window is shown again.
    virtual void SetStopCaption(const QString& caption) { static_cast<void>(caption); }
    // "Annuler" was pressed since the window was shown.
    virtual bool StopRequested() const { return false; }
};

// nullptr uninstalls; the object stays the caller's.
void InstallProgressWindow(ProgressWindow* window);
// The installed window, nullptr when none.
ProgressWindow* InstalledProgressWindow();

} // namespace kvb
