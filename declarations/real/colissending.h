// Envoi: one generated document of a REAL parcel sent to the CSN's FICEN system over the notarial
// network, through the maker's EDI component or the REAL service when it is configured, and the
// outcome kept in the item and its parcel.
#pragma once

#include "declarations/real/servicerealconfig.h"

#include <QString>

#include <optional>

namespace kvb {

// Where the component shows its own window, in screen pixels ([DEM] PARENT_LEFT, _TOP, _WIDTH,
// _HEIGHT).
struct ColisPanelPlace {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

struct ColisSendOutcome {
    bool ran = false;  // the sending ran: its outcome is recorded
    bool sent = false; // [EXE] EXERESULT "OK"
    qint32 parcel = 0; // the item's parcel; 0 when the item is gone
    QString error;     // EXEERR, each "§" a line break
};

// Sends the document whose request file is given (its sending uniqueID already written) for
// item itemNum. service: the REAL service when configured. In demonstration (KVB.INI [PARAM] EDI
// "DEMO") without the service nothing runs and the file's answer decides; in executable mode
// ("SUBST_W10") the answer is read as when the component ran.
ColisSendOutcome Envoi(const QString& requestFile, qint32 itemNum, const std::optional<ServiceReal>& service,
                       const ColisPanelPlace& place);

} // namespace kvb
