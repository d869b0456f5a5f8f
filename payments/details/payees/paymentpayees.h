// Where the payment-details dialog takes a payee from instead of having it typed: the account's
// own record and its parties (the items of the "Autre adresse..." and "Autres coordonnées..."
// menu), a third party of the directory, another account, or one party's bank details.
#pragma once

#include "payments/details/form/paymentdetailsform.h"

#include <QString>

#include <array>
#include <vector>

namespace kvb {

// A payee as a menu item carries it: 1–5 address lines, 6 title, 7 name, 8 empty, 9–12 bank
// code, branch, account, key, 13 bank name, 14 branch, 15 beneficiary, 16 branch postcode,
// 17 branch town, 18 format, 19 IBAN, 20 BIC, 21 the country's bracketed code, 22 " - " and the
// record's type (CAV, DCN) or empty. Index 0 is field 1.
using PayeeRecord = std::array<QString, 22>;

struct PayeeMenuItem {
    QString caption; // "&" doubled so that it shows
    PayeeRecord record;
};

// The account's item (when it has a name) then its parties that are not beneficiaries nor
// deleted; for a transfer ("E" or "V") only the parties with an IBAN, by beneficiary name.
std::vector<PayeeMenuItem> PayeeMenuItems(qint32 account, const QString& piece);

// The IBAN form is chosen over the RIB form for this piece under the office's EDI version.
bool PayeeIbanForm(const QString& piece);

// What the dialog's boxes need to know of their state to take a payee.
struct PayeeTarget {
    QString piece;
    bool beneficiaryLocked = false; // the beneficiary box is read-only (EDI bank details)
    bool civilityEnabled = false;
};

// A menu item chosen: address, payee lines, bank details and record type; DAS2 unticked.
void ApplyPayeeRecord(const PayeeRecord& record, const PayeeTarget& target, PaymentDetailsForm& form);

// A third party of the directory chosen (TIERS.NUM); false when it does not exist.
bool ApplyTiersPayee(qint32 tiers, const PayeeTarget& target, PaymentDetailsForm& form);

// Another account chosen (CPT.NUM) whose own record gives the payee; false when it does not exist.
bool ApplyAccountPayee(qint32 account, const PayeeTarget& target, PaymentDetailsForm& form);

// One party's (INTERV.NUM) bank details into the bank boxes; the beneficiary only when locked.
bool ApplyPartyBank(qint32 party, const PayeeTarget& target, PaymentDetailsForm& form);

} // namespace kvb
