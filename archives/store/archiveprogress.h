// The progress window of the archive work, which the user may not stop: shown with its caption for
// the time of a run and unloaded whatever happens. Without an installed window the work runs unseen.
#pragma once

#include "core/files/progress/progresswindow.h"

#include <QString>

namespace kvb {

class ArchiveProgress {
public:
    explicit ArchiveProgress(const QString& caption);
    ~ArchiveProgress();
    ArchiveProgress(const ArchiveProgress&) = delete;
    ArchiveProgress& operator=(const ArchiveProgress&) = delete;

    void SetText(const QString& text);
    // label followed by done / total formatted "##0.00 %".
    void SetShare(const QString& label, qint64 done, qint64 total);

private:
    ProgressWindow* window_;
};

} // namespace kvb
