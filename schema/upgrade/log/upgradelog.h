// The log of the upgrade: every failure a step skips under "errors ignored", and every step that
// a failure ended, is written with the step's number, the statement and the error, so that
// nothing the chain passes over silently is lost. The log lives beside the database it concerns:
// "KVB.MDB" logs into "KVB-MAJ.LOG" of the same folder.
#pragma once

#include <QString>

namespace kvb {

// The step the chain is running; 0 outside a step.
qint32 RunningUpgradeStep();

// Marks a step as running for its lifetime, then restores the one before.
class RunningUpgradeStepScope {
public:
    explicit RunningUpgradeStepScope(qint32 step);
    ~RunningUpgradeStepScope();
    RunningUpgradeStepScope(const RunningUpgradeStepScope&) = delete;
    RunningUpgradeStepScope& operator=(const RunningUpgradeStepScope&) = delete;

private:
    qint32 previous_;
};

// The log of the open accounting-year database; "KVB-MAJ.LOG" of the data folder while none is
// open.
QString UpgradeLogPath();

// Appends one line: date and time, "Etape N", "Erreur <number> : <text>", the statement, separated
// by tabs. A log that cannot be written never stops the upgrade.
void LogUpgradeError(qint32 step, const QString& statement, int number, const QString& text);

} // namespace kvb
