// The client accounts of a demonstration office, saved as the account window saves them.
#pragma once

#include "demo/demorandom.h"

#include <QList>
#include <QString>

namespace kvb {

struct DemoClient {
    qint32 num = 0;  // CPT.NUM
    QString code;    // "4110-001001"
    QString title;   // "DUPONT Marie"
};

// count accounts of the open year, spread over the classes 4110, 4111 and 4112 (most in 4110),
// each with an invented holder and address. Raises platform::Error with the save's message when
// an account cannot be saved.
QList<DemoClient> MakeDemoClients(DemoRandom& random, int count);

} // namespace kvb
