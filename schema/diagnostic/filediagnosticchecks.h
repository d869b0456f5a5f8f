// The checks of the file diagnostic on the open accounting-year database, as findings that the
// report prints and the correction mends. The totals are grouped sums over the posted lines, read
// once; only the lines of a faulty account are read again, for the report.
#pragma once

#include "platform/vb/variant/variant.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

namespace kvb {

struct DiagEntryLine {
    qint32 num = 0;
    qint32 numcpt = 0;
    platform::Variant date;
    double mt = 0;
    QString piece;
    QString libelle;
    qint32 noecr = 0;
    qint32 numjrl = 0;
};

struct DiagFaultyLine {
    DiagEntryLine line;
    double roundedMt = 0;
    bool pointerFault = false; // "Pointeur invalide", else "Montant invalide"
    // An amount no posting writes (not a number, infinite, beyond an entry line's amount): reported
    // as "Montant hors limites" and left for the user, no rounding can tell what it was.
    bool outOfRange = false;
    QString fault() const;
};

struct DiagFaultyAccount {
    qint32 num = 0;
    QString code;
    QString lib;
    double debit = 0;  // stored
    double credit = 0; // stored
    double movementDebit = 0;  // rounded movements of its posted lines
    double movementCredit = 0;
    QList<DiagEntryLine> lines; // its posted lines, read for the report only
};

// The general accounts, or one auxiliary class.
struct DiagAccountGroup {
    QString title;
    bool isClass = false;
    QList<DiagFaultyAccount> accounts;
    QString groupFault; // the class or balance fault line, empty when none
    bool ok() const { return accounts.isEmpty() && groupFault.isEmpty(); }
};

struct DiagnosticFindings {
    QList<DiagFaultyLine> lines;
    QList<DiagAccountGroup> groups;
    bool journalsChecked = false; // the journal section ran (there are journals, no stop before)
    QStringList journalFaults;
    bool stopped = false;

    bool entryLineFaults() const { return !lines.isEmpty(); }
    // A class, balance or journal fault: the correction rebuilds the balances.
    bool totalFaults() const;
    bool anyFault() const;
};

// What the checks tell as they go: the progress text, and whether to stop (asked before each row).
struct DiagProgress {
    std::function<void(const QString&)> text;
    std::function<bool()> stopRequested;
};

// Runs the three sections. withAccountLines reads the posted lines of each faulty account (the
// report prints them). A stop ends the section at hand and skips the following ones.
DiagnosticFindings CheckFiles(bool withAccountLines, const DiagProgress& progress);

} // namespace kvb
