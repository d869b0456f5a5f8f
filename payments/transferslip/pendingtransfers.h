// The transfer entries of a bank journal still waiting for their slip: entries whose lines carry
// the piece "V" and that have VIREMENTS rows, among posted entries or among advance entries.
#pragma once

#include <QString>
#include <vector>

namespace kvb {

// One entry of the selection, with what the slip and the file print of it.
struct PendingTransfer {
    qint32 noEcr = 0;
    // Minus the sum of the entry's lines: positive for a net debit of the bank, the only kind
    // printed and written.
    double amount = 0;
    bool hasBeneficiary = false; // a VIREMENTS row was found
    QString communication;       // label of the entry's first line
    // The last VIREMENTS row of the entry (by NUM).
    QString beneficiary, bankName, branchName, bankCode, branch, account, key, iban, bic;

    bool printed() const { return amount > 0 && hasBeneficiary; }
    // Both IBAN and BIC are filled.
    bool ibanLayout() const { return !iban.trimmed().isEmpty() && !bic.trimmed().isEmpty(); }
    // "V" and the entry number on 7 digits.
    QString pieceLabel() const;
};

// The journal account of a slip, found by its two-digit code.
struct TransferJournal {
    bool found = false;
    qint32 num = 0;
    QString label;       // LIB
    QString etebacPath;  // second line of AFF, "" when none
    QString emitter, bankCode, branch, account; // BQ_AGENCE, BQ_CDBQ, BQ_CDGUI, BQ_CPT
    QString bankDetails;     // GetBankDetailsText without IBAN preference
    QString bankDetailsIban; // with it
};

// advance: 0 posted entries, 1 advance entries.
// The journal numbers that hold pending transfers of that kind, in order.
std::vector<qint32> PendingTransferJournals(int advance);
// The pending entries of the journal, in entry-number order.
std::vector<PendingTransfer> ReadPendingTransfers(int advance, qint32 journal);

TransferJournal ReadTransferJournal(qint32 journal);

// The second line of an AFF text (lines separated by CR LF), trimmed; "" without a CR.
QString EtebacPathOf(const QString& aff);

} // namespace kvb
