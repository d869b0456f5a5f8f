// The driver of the account selection: the caller loads DSelCpt (and, in batch use, presets its
// controls); the driver shows it or only evaluates it, reads its answers into the record and
// unloads it.
#pragma once

#include "platform/vb/variant/variant.h"

#include <QList>
#include <QString>

namespace kvb {

class DSelCpt;

struct CptSelectionRecord {
    int accountType = 1;       // in and out: 1 general accounts, n >= 2 class n - 1
    QString caption;           // in
    QString where;             // out: the condition as the reader sees it (lWhere)
    QString boundWhere;        // out: the same with "?" for each value, the one to run
    QList<platform::Variant> values;
    QString order;             // out
    QString fromDate, toDate;  // out: "DD/MM/YYYY" or ""
    QString description;       // out
    QString balance;           // out: the balance code
    QString lastMovement;      // in: "*" asks the last-movement choice; out: its limits
    bool onePerPage = false;   // in: offers "Imprimer un compte par page"; out: ticked
    QString references;        // out: the chosen notary or clerk references joined by "/"
    bool printReminder = false; // in: true disables "Imprimer le niveau de relance"; out: ticked
    bool ignoreInterest = false; // in: offers the interest option; out: ticked
    bool crpcen = false;       // in and out
    bool xlsExport = false;    // in: offers "Export XLS"; out: it closed the dialog
    QString lastMvtPreset;     // in: a last-movement date the caller imposes
    bool newDepositPeriod = false; // in: the new deposit-account period is in force
};

// True for "Ok" or "Export XLS", and always when silent; the dialog ends unloaded.
bool RunCptSelection(DSelCpt& dialog, CptSelectionRecord& record, bool silent);
bool AskCptSelection(DSelCpt& dialog, CptSelectionRecord& record);
bool ApplyCptSelection(DSelCpt& dialog, CptSelectionRecord& record);

} // namespace kvb
