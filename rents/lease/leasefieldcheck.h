// The checks of the lease's boxes (ValidControl) and of its pages (ValidTab): bad input refused
// with its French message, accepted input rewritten in its normal form (dates DD/MM/YYYY,
// amounts in the amount format, rates "##0.00", lease numbers on five digits), some boxes filling
// others ("*" rent from the lots, the end of the charges period). The tenant and owner boxes are
// checked by the account they name; finding that account from a typed text is the window's.
#pragma once

#include "rents/lease/leaseform.h"

#include <QString>

namespace kvb {

// The lease's pages.
namespace leasepage {
constexpr int General = 0;
constexpr int Indexation = 4;
constexpr int DueNotice = 7;
constexpr int Collections = 8;
constexpr int Charges = 9;
} // namespace leasepage

// ValidControl of the box of field: False with message (possibly empty) when refused. The box's
// text, and the boxes it fills, are rewritten in the form.
bool CheckLeaseField(LeaseForm& form, const QString& field, QString& message);

// ValidTab: the boxes of a page in their order, the lease number, tenant and reference always
// first; False at the first refusal, with its message and its field.
bool CheckLeasePage(LeaseForm& form, int page, QString& message, QString& field);

// "*" in the rent: the conditions of the lots put into the form.
void TakeLotConditions(LeaseForm& form);

// The reactions of the lease-type and tax-regime choices to a new code: the duration of the type
// (kept for "Autre"); the rate box for the regime ("Droit de bail" the duty rate, "TVA" the VAT
// rate at the due date when it holds 0 or nothing, "Sans taxe" empty).
void ApplyLeaseTypeChoice(LeaseForm& form, int typeBail);
void ApplyTaxRegimeChoice(LeaseForm& form, int typeDb);

// The tenant's other running leases (departure empty or not before the working date), one line
// "- Bail n°<number>" each; "" when none. The lease of excludedNum is left out.
QString TenantOtherLeases(qint32 tenant, qint32 excludedNum);

// The class of an account; exists tells whether the account is there.
QString AccountClass(qint32 cptNum, bool* exists = nullptr);

// The lots of an owner, by NUM.
QList<qint32> OwnerLots(qint32 owner);

} // namespace kvb
