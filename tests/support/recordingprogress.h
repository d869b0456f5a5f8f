// A progress window that records what the work shows on it (captions and texts, in order) and
// whether it is shown at the end; installed for its lifetime in place of
// the window installed before.
#pragma once

#include "core/files/progress/progresswindow.h"

#include <QStringList>

namespace kvbtest {

class RecordingProgress : public kvb::ProgressWindow {
public:
    RecordingProgress() : previous_(kvb::InstalledProgressWindow()) { kvb::InstallProgressWindow(this); }
    ~RecordingProgress() override { kvb::InstallProgressWindow(previous_); }
    RecordingProgress(const RecordingProgress&) = delete;
    RecordingProgress& operator=(const RecordingProgress&) = delete;

    void Show(const QString& caption) override
    {
        captions << caption;
        shown = true;
    }
    void SetText(const QString& text) override { texts << text; }
    void Unload() override { shown = false; }

    QStringList captions;
    QStringList texts;
    bool shown = false;

private:
    kvb::ProgressWindow* previous_;
};

} // namespace kvbtest
