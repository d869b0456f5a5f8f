// The progress window of a step that walks many records: caption "Mise à jour " and the short
// title (or a caption of the step's own), its text "Mise à jour en cours - " and the share done
// formatted "### %" before each record, unloaded when the walk ends. Without an installed
// progress window (tests, before the print engine starts) the walk runs unseen.
#pragma once

#include <QString>
#include <QtGlobal>

namespace kvb {

// The share format of most progress texts of the upgrade.
inline const QString UpgradeShareFormat = QStringLiteral("### %");

class UpgradeProgress {
public:
    // "Mise à jour " + the program's short title.
    UpgradeProgress();
    explicit UpgradeProgress(const QString& caption);
    // A window shown only when the walk has records (shown); otherwise nothing appears.
    UpgradeProgress(const QString& caption, bool shown);
    // Unloads the window, also when the walk ends on an error.
    ~UpgradeProgress();
    UpgradeProgress(const UpgradeProgress&) = delete;
    UpgradeProgress& operator=(const UpgradeProgress&) = delete;

    // Before the record done + 1 of total.
    void Show(qint64 done, qint64 total);
    // A text of the step's own.
    void ShowText(const QString& text);
    // label + done / total formatted "### %", or in the format given.
    void ShowShare(const QString& label, qint64 done, qint64 total, const QString& format = UpgradeShareFormat);

private:
    bool shown_ = true;
};

// done / total formatted "### %", or in the format given (a nought share when total is 0).
QString UpgradeProgressShare(qint64 done, qint64 total, const QString& format = UpgradeShareFormat);
// "Mise à jour en cours - " + done / total formatted "### %" (a nought share when total is 0).
QString UpgradeProgressText(qint64 done, qint64 total);

} // namespace kvb
