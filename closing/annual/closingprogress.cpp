/*
 * Passes the closing's caption and texts on to the installed progress window, looked up again at
 * each call, and does nothing when there is none.
 */
#include "closing/annual/closingprogress.h"

#include "core/files/progress/progresswindow.h"
#include "platform/vb/format/format.h"

namespace kvb {

void ClosingProgressShow(const QString& caption)
{
    if (ProgressWindow* window = InstalledProgressWindow())
        window->Show(caption);
}

void ClosingProgressText(const QString& text)
{
    if (ProgressWindow* window = InstalledProgressWindow())
        window->SetText(text);
}

void ClosingProgressShare(const QString& label, qint64 done, qint64 total, const QString& format)
{
    // A total of 0 gives a share of 0 instead of a division by zero; 50 of 200 gives 0.25, which
    // the format's % sign turns into 25.
    ClosingProgressText(label + platform::Format(total > 0 ? double(done) / double(total) : 0.0, format));
}

void ClosingProgressUnload()
{
    if (ProgressWindow* window = InstalledProgressWindow())
        window->Unload();
}

} // namespace kvb
