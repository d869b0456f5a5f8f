// The progress window shown while the other workstations are waited for and while the backup
// runs, for the time of a scope. Without an installed progress window the work runs unseen.
// A cancellable one shows its "Annuler" button.
#pragma once

#include "core/files/progress/progresswindow.h"

#include <QString>

namespace kvb {

class QuitProgress {
public:
    explicit QuitProgress(const QString& caption, bool cancellable = false) : window_(InstalledProgressWindow())
    {
        if (window_ && cancellable)
            window_->ShowCancellable(caption);
        else if (window_)
            window_->Show(caption);
    }
    ~QuitProgress()
    {
        if (window_)
            window_->Unload();
    }
    QuitProgress(const QuitProgress&) = delete;
    QuitProgress& operator=(const QuitProgress&) = delete;

    void SetText(const QString& text)
    {
        if (window_)
            window_->SetText(text);
    }

    bool StopRequested() const { return window_ && window_->StopRequested(); }

private:
    ProgressWindow* window_;
};

} // namespace kvb
