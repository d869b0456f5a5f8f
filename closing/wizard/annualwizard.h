// What the annual closing wizard decides before a step or the closing runs.
#pragma once

#include <QDate>
#include <QString>
#include <functional>

namespace kvb {

// The property-management edition, a chamber database (parameter 365) or parameter 175 at 1:
// the declaration and ASCII-archive steps are not offered.
bool WizardRestrictedEdition();

// An archived exercise (its path under "ANT") may run the steps but cannot be closed.
bool IsArchivedExercisePath(const QString& databasePath);

// What the declaration checks read.
struct DeclarationFacts {
    bool forClosing = false;
    int option104 = 0;
    bool propertyEdition = false;
    QString postcode;
    bool restricted = false;  // chamber database or parameter 175
    bool componentReady = false;
    int started = 0;          // parameter 354
    qint32 lastChecked = 0;   // parameter 355
    qint32 lastPosted = 0;    // GetLastNoEcr
    int anomalies = 0;        // parameter 353
};

// The facts of the open database. Without a ready declaration component (IsDapComponentReady)
// the checks do not apply.
DeclarationFacts ReadDeclarationFacts(bool forClosing);

// The declaration checks: each blocking one shows its error titled "Clôture d'exercice" and asks
// override (the technician override) with its question; once granted, the later checks are
// skipped. True when the step or the closing may run.
bool DeclarationChecksPass(const DeclarationFacts& facts, const std::function<bool(const QString& question)>& override);

// The first advance entry (lowest NUM) dated before the reopening date blocks the closing; its
// date becomes the reopening date. Returns the message to show, empty when none blocks.
QString AdvanceEntryBlock(const QDate& reopening, QDate& replacement);

// The last question before the closing starts.
QString ClosingConfirmation(const QString& reopening);

} // namespace kvb
