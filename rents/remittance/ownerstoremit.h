// The owners of one management kind who have something to remit (the list of "Reversements aux
// propriétaires"): their movements since the last remittance, the amounts kept at the office and
// to remit, the balance after it, the rents still unpaid by their tenants and the payment mode.
#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

#include <functional>

namespace kvb {

struct OwnerToRemit {
    qint32 num = 0;      // CPT.NUM
    QString label;       // last six digits of the number, a blank, LIB
    QString lib;
    QString code;        // the account code, "4112-000001"
    double report = 0;   // balance before the listed lines
    double debit = 0;
    double credit = 0;
    double kept = 0;     // held back at the office
    double toRemit = 0;
    double balance = 0;  // after the remittance
    qint32 marker = 0;   // NUMECRVERSE
    double toReceive = 0;
    int mode = 0;        // PROP_MODE
    qint32 targetAccount = 0; // PROP_NUMCPTREV
};

// "ESPECES", "CHEQUE", "VIR. BQ" or "VIR. CLI" for PROP_MODE 0 to 3.
QString RemittanceModeShortText(int mode);

// True when an owner remitted every period (PROP_PER 1 to 4: 2, 3, 6, 12 months) from firstMonth
// (PROP_MOIS) is due in month; PROP_PER 0 always, 5 never.
bool RemittanceMonthDue(int periodicity, int firstMonth, int month);

// The unpaid amount of one lease for its tenant: its called items not yet settled, an item of the
// month of a call date still to come left out (rents only); a farm lease without NINI owes nothing.
double GetImpaye(bool farm, qint32 lease, qint32 tenant);

// Called with the share done (0 to 1); false stops the search.
using OwnersToRemitProgress = std::function<bool(double)>;

// Kind 1 rents (class 4112), any other farm leases (4114). allOwners: whatever their periodicity
// (the answer "Tous..."), else only those due in the accounting month. The rows found, ordered by
// LIB; the number of rows, or -1 when stopped (the rows found so far stay).
int ListOwnersToRemit(int kind, bool allOwners, QList<OwnerToRemit>& rows, const OwnersToRemitProgress& progress = {});

} // namespace kvb
