#include "farm/farmprogress.h"

#include "core/files/progress/progresswindow.h"
#include "platform/vb/format/format.h"

namespace kvb::farm {

FarmProgress::FarmProgress(const QString& caption)
    : caption_(caption)
{
}

FarmProgress::~FarmProgress()
{
    if (shown_ && InstalledProgressWindow() != nullptr)
        InstalledProgressWindow()->Unload();
}

void FarmProgress::Step(qint64 done, qint64 total, const QString& prefix, const QString& suffix)
{
    ProgressWindow* window = InstalledProgressWindow();
    if (window == nullptr)
        return;
    if (!shown_) {
        window->Show(caption_);
        shown_ = true;
    }
    const double share = total > 0 ? double(done) / double(total) : 0;
    window->SetText(prefix + platform::Format(share, QStringLiteral("##0.00 %")) + suffix);
}

} // namespace kvb::farm
