// The addresses the client-funds coverage alert goes to: the office holders' personal addresses
// (TDBALERTEDEST, in NUM order) and the accountant's (parameter 435), or the statement that the
// office employs no accountant (parameter 434 is "1"). Each change of an office holder's address
// is audited in MODIFPARAM (kind 20) with the change, in one transaction.
#pragma once

#include "platform/db/files/database.h"

#include <QList>
#include <QString>

namespace kvb {

struct AlertDest {
    qint32 num = 0;
    QString email;
};

// The rows of TDBALERTEDEST in NUM order.
QList<AlertDest> AlertDestRows(platform::db::Database db = {});

// TDBALERTEDEST holds at least one row.
bool HasAlertDest();

// False without rows; otherwise True when parameter 434 is 1, else whether the accountant's
// address (parameter 435) is valid.
bool IsAlertDestComplete();

// The new row's NUM.
qint32 AddAlertDest(const QString& email);
void ChangeAlertDest(qint32 num, const QString& email);
void DeleteAlertDest(qint32 num);

// The recipients of one alert: "To" and "Cc" lists ("; "-free, ";"-joined), whether every
// address needed is there and valid, and the list box's items (To then Cc).
struct AlertRecipients {
    QString to;
    QString cc;
    bool valid = true;
    QStringList items;
};

// state 1: the accountant and the office holders receive it; state 2: the Chamber receives it,
// the others are in copy. A missing or invalid address is replaced by its placeholder text and
// makes the list invalid.
AlertRecipients LoadAlertRecipients(int state, const QString& chamberAddress);

} // namespace kvb
