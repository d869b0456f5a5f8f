// What the automatic-entry dialogs share without their windows: a validated account field and
// the refusal of "Ok".
#pragma once

#include <QString>

namespace kvb {

// An account field of an automatic-entry dialog once validated (num 0: none yet).
struct AutoEntryAccount {
    qint32 num = 0;
    QString code;      // as shown: GetCptCode
    QString name;      // CPT.LIB
    double balance = 0; // with the grid's lines not yet posted
};

// What "Ok" refuses: the message (title "Saisie incomplète") and the field given the focus.
struct AutoEntryRefusal {
    QString message;
    int field = -1;
    bool refused() const { return field >= 0; }
};

} // namespace kvb
