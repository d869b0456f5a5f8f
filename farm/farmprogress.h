// The progress window of the farm runs (indexation, adjustments, invoicing): shown with its
// caption and no "Annuler" on the first step, a text of the share done, closed when the run ends.
// Without an installed window (tests, start-up) the run goes on unseen.
#pragma once

#include <QString>

namespace kvb::farm {

class FarmProgress {
public:
    explicit FarmProgress(const QString& caption);
    ~FarmProgress();
    FarmProgress(const FarmProgress&) = delete;
    FarmProgress& operator=(const FarmProgress&) = delete;

    // prefix + the share done ("##0.00 %") + suffix.
    void Step(qint64 done, qint64 total, const QString& prefix, const QString& suffix = QString());

private:
    QString caption_;
    bool shown_ = false;
};

} // namespace kvb::farm
