// The deposit journal of a cheque deposit: the journal dialog's check of the code typed, the
// journal account the slip prints, the reference proposed for the next slip and what must hold
// before any cheque is touched.
#pragma once

#include <QString>

namespace kvb {

enum class DepositJournalCheck {
    Valid,
    Refused, // blank, or found only under another letter case: refused silently
    Missing, // "Ce journal n'existe pas !"
};

// A bank journal: its account number begins with 512, or with 54 but not 541.
DepositJournalCheck CheckDepositJournal(const QString& code);

struct DepositJournal {
    bool found = false;
    qint32 num = 0;
    QString code;
    QString ncpt;
    QString label;       // LIB
    QString bankDetails; // JFC_PAYS
    QString reference1;  // JFC_TELEPH1: the last reference in the accounting currency
    QString reference2;  // JFC_TELEPH2: in the other currency

    // A client-funds journal (account number beginning with 54).
    bool clientFunds() const { return ncpt.startsWith(QLatin1String("54")); }
};

DepositJournal ReadDepositJournal(const QString& code);

// The last reference stored plus 1, wrapping on 7 digits; without one, the entry window's last
// entry number on 7 digits, its first digit made "9" for the other currency.
QString ProposeDepositReference(const QString& stored, qint32 lastEntryNo, bool otherCurrency);

// The journal of the cheques a deposit takes: parameter 65 for a client-funds journal, 161 else.
QString DepositChequesJournal(const DepositJournal& journal);

// Why a deposit on that journal cannot post its remittance entry ("" when it can): the journal
// unknown, or its cheques journal parameter not set. Checked before anything is deleted.
QString DepositRefusal(const DepositJournal& journal);

} // namespace kvb
