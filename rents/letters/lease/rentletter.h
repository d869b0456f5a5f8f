// LettreLoyer: one rent-management letter about one lease, merged from a template of the office's
// "Modèles loyers\" folder under the office letterhead into one RTF work file, which the caller
// appends to its multi-letter document.
#pragma once

#include <QString>
#include <QtGlobal>

namespace kvb {

struct RentLetterRequest {
    qint32 lease = 0;          // BAIL.NUM
    QString outputPath;        // native path of the work file
    int kind = 0;
    QString templateName;      // kinds 1000 to 3000
    qint32 tiers = 0;          // TIERS.NUM of the addressee, 0 for none
    bool withFee = false;
    bool receipt = false;
    QString receiptFrom;
    QString receiptTo;
};

struct RentLetterResult {
    bool due = false;          // the letter belongs in the document
    // Set when no letter could be made (a template or letterhead that cannot be read, a name that
    // would leave its folder): the French message naming the file, for the caller to show once.
    QString fault;
};

// The kinds this program merges: the calls and receipts (1, 2), the indexation call (11), the
// reminders (20 to 24), the proofs reminder (30), the charge regularisation and statement (40,
// 41), the notice and departure letters (60, 70) and the free templates (1000, 2000, 3000).
bool RentLetterKindAvailable(int kind);

// The kind of a standard letter of the lease window's choice (its answer 1 to 9 in the dialog's
// order); officeOption: the office keyword of the charge statement (IsEtudeOptionLoyer). 0 otherwise.
int LeaseLetterKind(int answer, bool officeOption);

RentLetterResult LettreLoyer(const RentLetterRequest& request);

// The fee sharing chosen in the notice dialog (kinds 60 and 70); later letters find the last one.
void SetMandatFeeSplit(int split);

// The lease window's "Sans Entête": the next letter only uses the empty letterhead.
void SetNextRentLetterWithoutLetterhead(bool without);
bool NextRentLetterWithoutLetterhead(); // tests alone: the tests read the lease window's choice

} // namespace kvb
