// What the client-account transfer dialog asks before it moves an account: the journals and the
// tax account it needs, the pending items that forbid the move, and its question.
#pragma once

#include "core/records/prefs/prefnames.h"

#include <QString>

namespace kvb {

// Parameter 209, "*** Compte 'Impôt sur plus value'": the general account of the capital-gains tax.
inline constexpr Pref PrefCompteImpotPlusValue = Pref(209);

struct AccountTransferAccounts {
    qint32 journal41 = 0;
    QString journal41Account; // NCPT of journal 41, for the journal-compatibility check
    qint32 journal70 = 0;
    qint32 taxAccount = 0; // the general account of the capital-gains tax parameter
};

// Looks the journals and the tax account up; "" when all are there, else the message naming the
// first one missing.
QString FindAccountTransferAccounts(AccountTransferAccounts& found);

// Why account num (shown as code) may not be transferred, checked in order: not a 4110 account,
// a cheque or receipt waiting, a transfer waiting, an entry in advance, a fee line not carried to
// the accounts, no entry at all. "" when it may.
QString AccountTransferRefusal(qint32 num, const QString& code);

// The confirmation asked before the transfer.
QString AccountTransferQuestion(const QString& code, const QString& name, const QString& newTitle);

} // namespace kvb
