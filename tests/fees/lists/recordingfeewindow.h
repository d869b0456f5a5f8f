// A fee note window that records what the lists ask of it (open, tasks, focus), for the tests of
// the windows that open a note from a list.
#pragma once

#include "fees/lists/feenotewindowhook.h"

#include <QStringList>

namespace kvbtest {

class RecordingFeeWindow : public kvb::FeeNoteWindowHook {
public:
    explicit RecordingFeeWindow(QString code = QStringLiteral("4110-000042")) : code_(std::move(code)) {}
    void Open(qint32 num) override { calls << QStringLiteral("open %1").arg(num); }
    qint32 ClientAccount() const override { return account; }
    QString ClientCode() const override { return code_; }
    void ShowTasks() override { calls << QStringLiteral("tasks"); }
    void FocusEntry() override { calls << QStringLiteral("focus"); }
    void ShowComputationTab() override { calls << QStringLiteral("computation"); }

    qint32 account = 0;
    QStringList calls;

private:
    QString code_;
};

} // namespace kvbtest
