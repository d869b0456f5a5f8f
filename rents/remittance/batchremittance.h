// "Reverser la sélection...": the remittances of the selected owners posted one after the other,
// each as the one-owner remittance window would propose it, then one centralisation; the owners
// whose posting wrote nothing are named at the end.
#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

#include <functional>

namespace kvb {

struct BatchRemittanceRow {
    qint32 owner = 0;   // CPT.NUM
    qint32 marker = 0;  // NUMECRVERSE when the list was made
    QString label;      // the list's "Propriétaire" text
    QString modeText;   // "ESPECES", "CHEQUE", "VIR. BQ", "VIR. CLI"
    bool selected = false;
};

// What the owners list needs of the one-owner remittance window, installed at start-up by it.
struct OwnerRemittanceHooks {
    // "Reverser...": the window loaded with the owner and his marker, shown modally.
    std::function<void(qint32 owner, qint32 marker)> open;
    // The owner loaded in batch mode for the bank-transfer details; lastOne is the run's last
    // bank transfer.
    std::function<void(qint32 owner, qint32 marker, bool lastOne)> prepareTransfer;
    // The owner loaded in batch mode and his remittance posted unchanged, all or nothing, while
    // the batch holds the posting lock: the number of lines posted, 0 when nothing was.
    std::function<int(qint32 owner, qint32 marker)> post;
};

void InstallOwnerRemittanceHooks(OwnerRemittanceHooks posting);
bool OwnerRemittancePostingInstalled();
bool OwnerRemittanceWindowInstalled();
// "Reverser..." through the installed window; nothing without it.
void OpenOwnerRemittance(qint32 owner, qint32 marker);

struct BatchRemittanceOutcome {
    int posted = 0;       // lines posted by the run
    int failures = 0;     // owners whose posting wrote nothing
    QString failureList;  // the first ten named, then "Impossible d'afficher la suite de la liste..."
    bool centralised = false;
};

// Called with the share of rows done; the batch cannot be stopped.
using BatchRemittanceProgress = std::function<void(double)>;

// kind 1 rents (owner class 4112), any other farm leases (4114). The working files "RIB.TXT" and
// "RIB-IBANBIC.TXT" of workFolder are deleted before the first bank transfer is prepared.
BatchRemittanceOutcome RunBatchRemittance(int kind, const QList<BatchRemittanceRow>& rows, const QString& workFolder,
                                          const BatchRemittanceProgress& progress = {});

// The closing message of a run with failures.
QString BatchRemittanceFailureMessage(const BatchRemittanceOutcome& outcome);

} // namespace kvb
