// What is still pending before a closing, a change of date or a reconciliation: transfer entries
// whose slip is not printed, EDI transfers held, cheques waiting to be deposited, the previous
// year's activity declaration never produced. Each check answers true when something is left;
// the callers decide what to say. Only ResteDepot asks the user itself.
#pragma once

#include <QDate>
#include <QString>
#include <functional>

namespace kvb {

// advance 0: posted transfer entries, otherwise advance-entry ones.
bool ResteVIR(int advance);
// EDI transfers held (AVANCE 2) or, in advance mode, advance transfers (AVANCE 9).
bool ResteEDI(int advance);
// A transfer in that EDI state exists.
bool ResteEDISuivantEtat(int state);

// With the cheque-deposit function on and more than 100 cheques to deposit, asks whether to close
// anyway: true (stop) unless the user answers Yes.
bool ResteDepot();

// What ResteDAPAnt reads, gathered so that the decision can be tested alone.
struct DapAntFacts {
    QString printCarryForward;  // parameter 104
    QString postcode;           // parameter 12
    bool componentReady = false;
    bool chamberOrCrn = false;
    bool rentEdition = false;
    QString periodStart;        // parameter 357
    QString periodEnd;          // parameter 358
    QString reopening;          // parameter 58
    QString delayDays;          // parameter 374
    // The declaration of that period was produced (its folder holds a file).
    std::function<bool(const QString& folderName)> declarationProduced;
};

struct DapAntDue {
    QString deadline;
    int days = 0;
    QString start;
    QString end;
};

// The previous period's declaration is still due: its bounds, delay and deadline fill due.
bool DapAntStillDue(const DapAntFacts& facts, DapAntDue& due);

// The same over the open database, the settings and the declarations folder "DAP\". Nothing is
// due while the declaration component is not ready (IsDapComponentReady).
bool ResteDAPAnt(QString& deadline, int& days, QString& start, QString& end);

} // namespace kvb
