// A general account moved to a new number: the receiving account found or made, and the old
// account's balance carried over to it, the old account then closed.
#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

namespace kvb {

// The NUM of the general account (CLASSE '') numbered number, right-padded with "0" to eight
// characters; when there is none, it is added with that number, the title as LIB, TYPE 0 and
// zero totals.
qint32 GetOrCreateCptGen(const QString& number, const QString& title);

// When the general account oldNumber has a balance (CREDIT - DEBIT, in cents) and newNumber
// exists, one entry (the next entry number, the accounting date, journal 0) moves it: "A <new> -
// VIRT POUR SOLDE" on the old account, "DE <old> - VIRT POUR SOLDE" on the new one, each added
// to its account's totals. The old account, when it exists, is then closed whether or not
// anything was posted: " CLOTURE" after its trimmed title (once), CLOSAISIE and CLOSUP 1.
void TransferSoldeCptGen(const QString& oldNumber, const QString& newNumber);

struct GeneralAccountMove {
    QString oldNumber;
    QString newNumber;
};

// TransferSoldeCptGen for several accounts at once, in order: each old account's balance is read
// before any move, and an old account that is also some move's new account is not closed, so that
// numbers handed on along a chain or exchanged carry each account's own balance.
void TransferSoldesCptGen(const QList<GeneralAccountMove>& moves);

} // namespace kvb
