#include "letters/ui/letterprogress.h"

#include "core/files/progress/progresswindow.h"
#include "core/workstation/machine/doeventsguarded.h"
#include "platform/vb/format/format.h"

namespace kvb {

namespace {

const QString letterprogressText = QStringLiteral("Préparation des données...");

} // namespace

LetterProgress::LetterProgress()
{
    if (ProgressWindow* window = InstalledProgressWindow()) {
        window->ShowCancellable(QStringLiteral("Courrier"));
        window->SetText(letterprogressText);
    }
}

LetterProgress::~LetterProgress()
{
    if (ProgressWindow* window = InstalledProgressWindow())
        window->Unload();
}

void LetterProgress::Step(int done, int total)
{
    if (ProgressWindow* window = InstalledProgressWindow())
        window->SetText(letterprogressText + platform::Format(total > 0 ? double(done) / total : 0.0, QStringLiteral("###.00 %")));
    DoEventsGuarded();
}

bool LetterProgress::Stopped() const
{
    const ProgressWindow* window = InstalledProgressWindow();
    return window != nullptr && window->StopRequested();
}

} // namespace kvb
