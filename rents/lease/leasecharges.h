// The charges of a lease ("Charges" page) in its two modes: per charge code, the year's
// accounting amount of the building or lot, the lease's fraction, the real amount and the
// tenant's share prorated over the days of occupation; or free lines of debits and credits with
// the statement's skeleton. Both end in the regularisation amount. Loading, editing, totals and
// the store of the grid, without a screen.
#pragma once

#include "rents/lease/leaseform.h"

#include <QList>
#include <QString>

namespace kvb {

// The provisions for charges the tenant paid (SetTotCH): with both period texts, the receipts and
// payments whose month falls in the period; otherwise those of the accounting year. The
// household-waste share kept apart. Both 0 when the lease's provision is not above 0.
struct ChargesCollected {
    double charges = 0;
    double householdWaste = 0;
};
ChargesCollected ProvisionsCollected(qint32 lease, qint32 tenant, double provision, const QString& from, const QString& to,
                                     int year);

// SetProrataCharges: the days from the entry date (1 January of the year at the earliest) to the
// day before the next call date, over 365; "365 / 365" without entry date.
struct ChargesProrata {
    double factor = 1;
    QString caption = QStringLiteral("365 / 365");
};
ChargesProrata ProrataCharges(const QString& entryDate, const QString& nextDueDate, int year);

// The per-code lines of the lease: one per CODECH row, the accounting amounts of the year (the
// building's lots for codes to distribute, the lease's last lot for real ones) read in grouped
// queries, the lot's fractions and the lease's corrections.
QList<LeaseChargeLine> LoadPerCodeCharges(qint32 lease, qint32 lastLot, int year, double prorata);

// The free lines of the lease, in NUM order.
QList<LeaseChargeLine> LoadFreeCharges(qint32 lease);

// CalculLigneCharge: distributed = accounting amount × fraction; the real amount follows it until
// typed otherwise; the tenant's share = real × prorata.
void ComputeChargeLine(LeaseChargeLine& line, double prorata);
// The real amount typed differs from the distributed one (drawn red).
bool ChargeLineCorrected(const LeaseChargeLine& line);

// The edited cell stored: per code, the fraction as typed or the real amount ("*" takes the
// distributed one); free lines, the label as typed or a debit/credit evaluated as a formula.
void StoreChargeCell(ChargesMode mode, LeaseChargeLine& line, int column, const QString& text, double prorata);

struct ChargesTotals {
    double tenantTotal = 0; // per code: the tenant shares; free lines: the credits
    double debitTotal = 0;  // free lines only
    double regul = 0;
    bool refundEnabled = false; // "Ajuster la provision et rembourser l'excédent..."
};
// MaintainTotLoc, with the provisions collected and the owner's balance.
ChargesTotals ChargesTotalsOf(ChargesMode mode, const QList<LeaseChargeLine>& lines, double collected, double ownerBalance);

// An account's balance (credit − debit); 0 when it does not exist.
double AccountBalance(qint32 cptNum);

// "Calculer" (free lines): the provisions line of the period first, updated in place when it is
// there; on an empty grid the whole skeleton of the statement.
void ComputeChargesStatement(QList<LeaseChargeLine>& lines, const QString& from, const QString& to,
                             const ChargesCollected& collected);

// The grid written back: per code, CH_BAIL; free lines, CH_BAIL2 (blank lines included); then
// the fractions of the lot. Inside the caller's transaction.
void StoreCharges(ChargesMode mode, qint32 lease, qint32 lastLot, const QList<LeaseChargeLine>& lines);

} // namespace kvb
