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

    // Shown again under a caption, also after a step that unloaded the window for one of its own.
    void Show(const QString& caption, const QString& text = QString());
    void SetText(const QString& text);
    // label followed by done / total in format ("###.00 %", "##0.00 %" or "### %").
    void SetShare(const QString& label, qint64 done, qint64 total, const QString& format);
    // Unloaded before the end of the work, until shown again.
    void Close();

private:
    ProgressWindow* window_;
    bool shown_ = false;
};

} // namespace kvb
