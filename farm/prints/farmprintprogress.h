// The progress of a print over many leases, in the program's progress window: "Préparation des
// données..." and the share done; the user may stop it, and a stopped print is not output.
#pragma once

#include <QString>

namespace kvb {
class ProgressWindow;
}

namespace kvb::farm {

class FarmPrintProgress {
public:
    explicit FarmPrintProgress(const QString& caption);
    ~FarmPrintProgress();
    FarmPrintProgress(const FarmPrintProgress&) = delete;
    FarmPrintProgress& operator=(const FarmPrintProgress&) = delete;

    // Shows done of total; False once the user asked to stop.
    bool Step(int done, int total);
    bool Stopped() const { return stopped_; }

private:
    ProgressWindow* window_;
    bool stopped_ = false;
};

} // namespace kvb::farm
