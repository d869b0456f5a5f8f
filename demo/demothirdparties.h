// The third parties of a demonstration office's directory, saved as the directory window saves
// them: the experts, the lawyer and the estate agency whose fees and commissions the office
// declares in its DAS2, and the managing agent of its buildings.
#pragma once

#include "demo/demorandom.h"

#include <QList>
#include <QString>

namespace kvb {

struct DemoThirdParty {
    qint32 num = 0;   // TIERS.NUM
    QString code;     // REF, the code the DAS2 labels carry
    QString name;
    QString street, town; // "21000 DIJON"
    bool commissions = false; // paid commissions (else fees)
    int low = 0, high = 0;    // what one of its bills costs, in euros
    QString work;             // what it bills for, as the label says it
};

struct DemoThirdParties {
    QList<DemoThirdParty> das2; // the third parties declared
    DemoThirdParty managingAgent;
};

// Saved by SaveTiers once each box passed the directory's checks. Raises platform::Error with the
// check's message when one refuses a box.
DemoThirdParties MakeDemoThirdParties(DemoRandom& random);

} // namespace kvb
