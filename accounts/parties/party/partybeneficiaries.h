// The beneficiaries of a party for one account (linked to the party by INTERVBENEF and to the
// account by CPTINTERV): the rows of the party window's grid, the prefill of a new beneficiary
// from the party, linking an existing one, and removing one (refused, warned, deleted or only
// dissociated as its levies decide), each change in one transaction.
#pragma once

#include "accounts/parties/party/partyform.h"

#include <vector>

namespace kvb {

struct BeneficiaryRow {
    qint32 numInterv = 0;
    qint32 numLink = 0;  // CPTINTERV.NUM
    bool beneficiary = false;
    QString adr1;
    QString name;        // "!!! " before it when the record has anomalies, " - CAV" after it
    QString loc;
    QString part;        // the share of a beneficiary, "- - -" otherwise
    bool negative = false; // drawn in the grid's style "Negatif"
};

// order 1: by record number, otherwise by name; beneficiaries first.
std::vector<BeneficiaryRow> ReadBeneficiaries(qint32 party, qint32 account, int order);

// A new beneficiary of the party: its name as surname, its address as the structured address.
PartyForm BeneficiaryPrefill(const PartyForm& party);

// Adds the links of beneficiary chosen to party and account, those missing only.
void LinkBeneficiary(qint32 chosen, qint32 party, qint32 account);

// What "Supprimer" does with a row: refused (refusal set), or asked question, with a warning first
// when levies without share exist; dissociate keeps the record.
struct BeneficiaryRemoval {
    QString refusal;
    QString warning;
    QString question;
    bool dissociate = false;
};
BeneficiaryRemoval BeneficiaryRemovalOf(const BeneficiaryRow& row, qint32 account);

// Removes the row's links to the party and the account; a deletion also removes the record when
// nothing links it any more and no levy names it.
void RemoveBeneficiary(const BeneficiaryRow& row, qint32 party, qint32 account, bool dissociate);

} // namespace kvb
