/*
 * Ties the installed progress window to the life of an object: the constructor shows it, the
 * destructor unloads it.
 */
#include "archives/store/archiveprogress.h"

#include "platform/vb/format/format.h"

namespace kvb {

ArchiveProgress::ArchiveProgress(const QString& caption) : window_(InstalledProgressWindow())
{
    if (window_)
        window_->Show(caption);
}

ArchiveProgress::~ArchiveProgress()
{
    if (window_)
        window_->Unload();
}

void ArchiveProgress::SetText(const QString& text)
{
    if (window_)
        window_->SetText(text);
}

void ArchiveProgress::SetShare(const QString& label, qint64 done, qint64 total)
{
    // 1 of 8 shows as 12.50 %, and a total of 0 shows as 0.00 % instead of dividing by zero.
    if (window_)
        window_->SetText(label + platform::Format(total > 0 ? double(done) / double(total) : 0.0,
                                                  QStringLiteral("##0.00 %")));
}

} // namespace kvb
