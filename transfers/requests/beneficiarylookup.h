// Where the beneficiaries of a transfer request are known with their bank details: a land-registry
// office of the reference table SAGES, or an account, a party record or a third party of the
// accounting-year database. A beneficiary known nowhere (or, from CDCNet-EDI version 9.2, known
// without a BIC) must be created before the request can be recorded.
#pragma once

#include "transfers/requests/convertedrequest.h"

#include <QString>
#include <vector>

namespace kvb {

// A land-registry office of the reference table, by its SAGES code.
struct SagesOffice {
    QString name;     // NOMCH
    QString rib;      // CDBQ, CDGUI, COMPTE2 and CLE2 joined by tabs
    QString ibanBic;  // IBAN_ELEC, CR LF, BIC
};

// SagesGetRIB: false, and everything empty, when no office carries the code (or the reference
// database is closed).
bool SagesGetRIB(const QString& code, SagesOffice& office);

// What the request windows show of the office a request pays: the beneficiary (name, a blank and
// the code), the domestic details separated by blanks, and the cause "A C.H. " + name + " - " + label.
struct OfficeShown {
    QString beneficiary;
    QString rib;
    QString cause;
};
OfficeShown LandOfficeShown(const SagesOffice& office, const QString& code, const QString& label);

struct BeneficiaryCheck {
    int count = 0;             // beneficiaries still to create or complete
    bool landRegistry = false; // the request pays an office found by its code: nothing to create
    QString lastFoundHolder;   // BQ_BENEF of the last row found in the accounts ("" when none)
};

// VerifRibACreer over the rows: rewrites "TABLE", "CLE", the name, bank and branch and, from
// version 9.2, "BIC", the shown details and "NEEDMODIF" of each row with bank details.
BeneficiaryCheck VerifRibACreer(std::vector<RequestBeneficiary>& rows, const QString& landOffice, const QString& ediVersion);

// The row is drawn red: its beneficiary is to be created or completed.
bool BeneficiaryToCreate(const RequestBeneficiary& row);

} // namespace kvb
