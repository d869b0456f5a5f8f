// The direct-debit request file "PAIN_KVB.txt" the SEPA run writes: one section "TRANSACTION<n>" a
// debit, then the group header "GRPHDR". Read back whole and checked before any XML is made, so
// that a damaged or hand-edited file gives a French reason naming the tenant, never a file.
#pragma once

#include <QDate>
#include <QString>
#include <vector>

namespace kvb {

struct PainTransaction {
    QString seqTp;     // "FRST" or "RCUR"
    QString pmtInfId;  // the run's reference of the debit
    qint64 cents = 0;  // euro amount in cents
    QDate date;        // requested collection date
    QString mandateId;
    QDate mandateDate;
    QString holder;    // account holder, as the run wrote it
    QString iban;      // blanks removed, upper-cased
    QString bic;       // blanks removed, upper-cased
};

struct PainRequest {
    int grpMax = 10;
    QString msgId;
    QString initiatingName;
    QString initiatingIban;
    QString initiatingBic;
    QString initiatingIcs;
    std::vector<PainTransaction> transactions;
};

struct PainRequestRead {
    PainRequest request;
    QString error; // empty when the request is sound
};

PainRequestRead ReadPainRequest(const QString& path);

// The checks shared with the run: an IBAN of the ISO form whose check digits hold, a BIC of 8 or
// 11 characters, a SEPA creditor identifier whose check digits hold. Blanks are ignored.
bool PainIbanValid(const QString& iban);
bool PainBicValid(const QString& bic);
bool PainIcsValid(const QString& ics);

// "1 234,56" (the amount format) or "1234.56" as cents; -1 when it is no amount of two decimals
// at most or is beyond 999 999 999,99.
qint64 PainAmountCents(const QString& text);

} // namespace kvb
