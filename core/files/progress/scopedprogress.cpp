#include "core/files/progress/scopedprogress.h"

#include "core/files/progress/progresswindow.h"
#include "platform/vb/format/format.h"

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
    if (!window_)
        return;
    window_->Show(caption);
    if (!text.isEmpty())
        window_->SetText(text);
    shown_ = true;
}

void ScopedProgress::SetText(const QString& text)
{
    if (window_)
        window_->SetText(text);
}

void ScopedProgress::SetShare(const QString& label, qint64 done, qint64 total, const QString& format)
{
    if (window_)
        SetText(label + platform::Format(total > 0 ? double(done) / double(total) : 0.0, format));
}

void ScopedProgress::Close()
{
    if (window_ && shown_)
        window_->Unload();
    shown_ = false;
}

} // namespace kvb
