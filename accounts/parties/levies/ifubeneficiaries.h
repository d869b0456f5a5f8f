// What the parties of the client accounts need of the interest-levy work: the client account a
// consignment account (4119) shares its beneficiaries with, the beneficiaries of an account with
// what their levies are computed from, and the total of their shares.
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

namespace kvb {

// The one open client account (class 41…, not 4119) with the title of account numCpt, narrowed to
// those of its file reference when several; 0 when none, -2 when several remain.
qint32 FindTwinClientCpt(qint32 numCpt);

// An IFU beneficiary of an account as its levies read it.
struct IfuBeneficiary {
    qint32 num = 0;          // INTERV.NUM
    QString adr1;            // the name line
    QString partTxt;         // CPTINTERV.IFU_PART, the share as typed
    double part = 0;         // the share as a fraction
    int statut = 0;          // 0 a natural person
    int resident = 1;        // 2 a non-resident
    bool exempt = false;     // IFU_DISPENSEPL 1
    QString pays;            // IFU_PAYS
};

// The beneficiaries (IFU_BENEF 1, not deleted) linked to account numCpt, by name then number.
std::vector<IfuBeneficiary> ReadIfuBeneficiaries(qint32 numCpt);

// The total of the shares of the beneficiaries linked to account numCpt, in percent rounded to
// the amount precision ("50%" and "1/2" give 100); count receives how many beneficiaries there are.
double GetIfuSharesTotal(qint32 numCpt, int& count);
// The same total of shares as typed.
double IfuSharesTotalOf(const QStringList& shares);

// A beneficiary of account numCpt has a share that rounds to 0; false with none.
bool HasZeroIfuShare(qint32 numCpt);

// The warnings about the beneficiaries of account numCpt a levy operation shows first: none are
// raised, the beneficiary records are checked when they are saved.
QString GetIfuBenefWarnings(qint32 numCpt);

} // namespace kvb
