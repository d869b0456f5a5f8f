// The way into the collection dialog, the one-owner remittance and the owners to remit from
// "Loyers" and "Fermages": the access right, the daily closing running elsewhere, the advance day
// or the closed accounting day (kept, or moved), the rent program's date, the unfinished
// switch-over to the euro and the entry draft, then the workstation marked as in entry while the
// dialog is open.
#pragma once

#include <QDate>
#include <QString>

#include <functional>

namespace kvb::rents {

// The accounting day is closed: its last entry is the last one closed (parameter 4), the last
// posted line is of that day, and the switch-over did not happen on it (parameter 156).
bool CollectionDayClosed(qint32 lastNo, const QString& lastClosedNo, const QDate& lastPosted, const QString& accountingDate,
                         const QString& switchOverDate);

// The switch-over to the euro is not finished (parameter 153): said, and the posting refused.
bool RefuseUnfinishedSwitchOver();

struct CollectionGateHost {
    // The entry draft offered first (AlertBrouillard with the entry name): True when the user
    // went to the entry window instead.
    std::function<bool(const QString& entryName)> wentToDraft;
    // The caption of the menu item, the title of the closed-day question.
    QString itemCaption;
    // The date dialog of the entry (advance form when advance): True when the user confirmed a
    // date the rent program accepts, date then holding it.
    std::function<bool(QString& date, bool advance)> askDate;
    // The main window's timer step, run once when the accounting day moves.
    std::function<void()> runTimer1;
    // The print of the receipts posted ("Imprimer reçu").
    std::function<void()> printReceipts;
};

// Kind 1 rents ("RECUS LOYERS"), 2 farm leases ("RECUS FERMAGES"). In advance-entry mode the
// dialog works at the advance day the user confirms, and the mode is cleared at the end.
void OpenCollection(int kind, const CollectionGateHost& host);

// The remittance to one owner through the same gate: right 15, entry "REV. LOYER" (kind 1) or
// "REVERS. FERM." (kind 2).
void OpenOwnerRemittance(int kind, const CollectionGateHost& host);

// "Reversements en série..." (kind 1) and "Reversement en série..." (kind 2): the remittance
// right (rents), the choice of owners, their list, then the same checks and mark while the list
// is shown.
void OpenSerialRemittance(int kind, const CollectionGateHost& host);

} // namespace kvb::rents
