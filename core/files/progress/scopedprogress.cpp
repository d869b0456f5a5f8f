#include "core/files/progress/scopedprogress.h"

#include "core/files/progress/progresswindow.h"

namespace kvb {

ScopedProgress::ScopedProgress(const QString& caption, const QString& text) : window_(InstalledProgressWindow())
{
    Show(caption, text);
}

ScopedProgress::~ScopedProgress()
{
    Close();
}

void ScopedProgress::Show(const QString& caption, const QString& text)
{
    if (window_) {
        window_->Show(caption);
        window_->SetText(text);
    }
}

void ScopedProgress::SetText(const QString& text)
{
    if (window_)
        window_->SetText(text);
}

void ScopedProgress::Close()
{
    if (window_)
        window_->Unload();
    window_ = nullptr;
}

} // namespace kvb
