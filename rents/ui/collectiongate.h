// The way into the collection dialog from "Loyers" and "Fermages": the access right, the daily
// closing running elsewhere, the closed accounting day, the rent program's date, the unfinished
// switch-over to the euro and the entry draft, then the workstation marked as in entry while
// the dialog is open.
#pragma once

#include <QDate>
#include <QString>

#include <functional>

namespace kvb::rents {

// The accounting day is closed: its last entry is the last one closed (parameter 4), the last
// posted line is of that day, and the switch-over did not happen on it (parameter 156).
bool CollectionDayClosed(qint32 lastNo, const QString& lastClosedNo, const QDate& lastPosted, const QString& accountingDate,
                         const QString& switchOverDate);

struct CollectionGateHost {
    // The entry draft offered first (AlertBrouillard with the entry name): True when the user
    // went to the entry window instead.
    std::function<bool(const QString& entryName)> wentToDraft;
    // The caption of the menu item, the title of the closed-day question.
    QString itemCaption;
    // The print of the receipts posted ("Imprimer reçu").
    std::function<void()> printReceipts;
};

// Kind 1 rents ("RECUS LOYERS"), 2 farm leases ("RECUS FERMAGES").
void OpenCollection(int kind, const CollectionGateHost& host);

} // namespace kvb::rents
