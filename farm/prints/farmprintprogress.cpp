#include "farm/prints/farmprintprogress.h"

#include "core/amounts/amounts.h"
#include "core/files/progresswindow.h"

namespace kvb::farm {

FarmPrintProgress::FarmPrintProgress(const QString& caption) : window_(InstalledProgressWindow())
{
    if (window_ != nullptr)
        window_->ShowCancellable(caption);
}

FarmPrintProgress::~FarmPrintProgress()
{
    if (window_ != nullptr)
        window_->Unload();
}

bool FarmPrintProgress::Step(int done, int total)
{
    if (window_ == nullptr)
        return true;
    if (window_->StopRequested())
        stopped_ = true;
    else
        window_->SetText(QStringLiteral("Préparation des données...") + FormatNum(total > 0 ? double(done) / total : 0, QStringLiteral("###.00 %")));
    return !stopped_;
}

} // namespace kvb::farm
