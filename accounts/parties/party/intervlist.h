// The parties (and, in the levy mode, the beneficiaries) linked to an account through CPTINTERV,
// as the parties tab of the account windows lists them: parties first, then beneficiaries, each
// group by name or by party number.
#pragma once

#include <QString>
#include <vector>

namespace kvb {

struct IntervRow {
    qint32 numInterv = 0; // INTERV.NUM
    qint32 numLink = 0;   // CPTINTERV.NUM
    QString adr1;         // the name
    QString loc;
    QString typeIban;     // BQ_TYPEIBAN
    bool benef = false;   // IFU_BENEF not 0
    bool shareCounted = false; // IFU_BENEF 1: its share counts in the beneficiaries' total
    QString part;         // CPTINTERV.IFU_PART
    QString errTxt;       // IFU_ERRTXT: the beneficiary's data are to be checked

    // "Nom": the name, " - " and the account type when there is one, "!!! " first when in error.
    QString NameCell() const;
    // "Type" and "Part": "Bénéf." and the share, or "Interv." and "- - -".
    QString TypeCell() const;
    QString PartCell() const;
    bool InError() const { return !errTxt.isEmpty(); }
};

// The links of account numCpt not deleted; chrono orders each group by party number.
std::vector<IntervRow> LoadIntervRows(qint32 numCpt, bool chrono);

} // namespace kvb
