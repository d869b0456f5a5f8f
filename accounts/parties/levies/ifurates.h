// The levy rates on the interest paid to a beneficiary, from the parameters of the levies: none for
// a legal person or a non-resident, no compulsory levy for an exempt beneficiary; and the check that
// the compulsory-levy account of those parameters exists.
#pragma once

#include <QString>

namespace kvb {

struct IfuRates {
    double compulsory = 0; // parameter 381
    double social = 0;     // 384, the total of the five below
    double csg = 0, crds = 0, socialLevy = 0, additional = 0, rsa = 0; // 385 to 389
};

// statut 0 a natural person; resident 2 a non-resident; exempt the exemption of the compulsory levy.
IfuRates GetIfuRates(int statut, int resident, bool exempt);

// "" when the compulsory-levy account (parameter 379) is a general account, else the message that
// says it does not exist; the levy operations show it before they are offered.
QString CheckIfuLevyCpt();

} // namespace kvb
