// Recording a transfer request: one held entry line per beneficiary debiting the client account
// (or an advance line in advance-entry mode) and one VIREMENTS row per beneficiary sharing a new
// EDI number, written, centralised and totalled in one transaction under the posting lock; the
// request file leaves the requests folder only once that is committed.
#pragma once

#include "transfers/requests/convertedrequest.h"

#include <QString>
#include <vector>

namespace kvb {

// What the request window shows of the request being recorded.
struct RequestToRecord {
    QString requestFolder;  // ending with "\"
    QString requestName;    // column "Demande"
    QString reference;      // column "Réf."
    qint32 debitedAccount = 0;
    QString journalCode;    // two characters
    QString cause;          // "Cause versement": the entry label
    QString beneficiary;    // the beneficiary box
    QString ribBox;         // domestic details separated by blanks
    QString ibanBicBox;     // IBAN, CR LF, BIC and " (FR)" of a land-registry office; "" otherwise
    double amount = 0;
    QString caseName;
    QString labelCodeItem;  // the label-code list's selected item
    QString effectDate;     // salary requests only, "" otherwise
    std::vector<RequestBeneficiary> beneficiaries;
    bool advanceMode = false;
    QString ediVersion;     // parameter 334
    bool olderWindow = false; // the 2005 window: piece "E", no IBAN, the account's own reference
};

// Writes the request (GenereReglement), centralises and repairs the multi-line rows under the
// posting lock, all or nothing; then deletes the request file (myKillHere, or the plain deletion
// for the older window). False, with a French text in failure, when nothing was recorded.
bool RecordTransferRequest(const RequestToRecord& request, QString& failure);

// myKillHere: deletes the file, then has the EDI component delete it through "MYKILL.TXT" of the
// run's exchange folder (it may hold rights on the share the workstation lacks). Answers the
// component's result; errors are ignored.
qint32 myKillHere(const QString& path);

} // namespace kvb
