// The levy rates on the interest paid to a beneficiary, from the parameters of the levies: none for
// a legal person or a non-resident, no compulsory levy for an exempt beneficiary.
#pragma once

namespace kvb {

struct IfuRates {
    double compulsory = 0; // parameter 381
    double social = 0;     // 384, the total of the five below
    double csg = 0, crds = 0, socialLevy = 0, additional = 0, rsa = 0; // 385 to 389
};

// statut 0 a natural person; resident 2 a non-resident; exempt the exemption of the compulsory levy.
IfuRates GetIfuRates(int statut, int resident, bool exempt);

} // namespace kvb
