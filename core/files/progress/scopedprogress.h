// The installed progress window held for the time of one piece of work.
#pragma once

#include <QString>

namespace kvb {

class ProgressWindow;

// Shown for the time of a piece of work that the user may not stop, and unloaded when the work
// ends, also on an error; nothing happens without an installed window.
class ScopedProgress {
public:
    explicit ScopedProgress(const QString& caption, const QString& text = QString());
    ~ScopedProgress();
    ScopedProgress(const ScopedProgress&) = delete;
    ScopedProgress& operator=(const ScopedProgress&) = delete;

    // Shown again under another caption.
    void Show(const QString& caption, const QString& text);
    void SetText(const QString& text);
    // Unloaded before the end of the work.
    void Close();

private:
    ProgressWindow* window_;
};

} // namespace kvb
