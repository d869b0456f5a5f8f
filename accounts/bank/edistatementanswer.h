// The answer of the CDC's EDI service to a statement request ("EXTRAIT.TXT"): the statement's
// dates and balances and its operations, read in one pass however long the statement, and the
// voucher each operation points to in the books.
#pragma once

#include <QString>
#include <vector>

namespace kvb {

struct EdiStatementLine {
    QString operationDate; // first 10 characters of DTECR, a date
    QString valueDate;     // first 10 characters of DTVAL
    QString reference;     // NUMECR, the bank's reference
    QString firstLabel;    // TXTLIB1
    QString twoLabels;     // TXTLIB1, a blank and TXTLIB2, as written
    QString label;         // TXTLIB1 to TXTLIB6 joined by single blanks, trimmed
    QString amount;        // MNT, without sign
    double value = 0;      // MNT read, negative for a debit
    bool debit = false;    // SENS "D"
    QString bankCode;      // COPIBQ
    // From EDI version 9.0: counterpart, initial ordering party, ultimate beneficiary, nature and
    // category of the transfer; from 9.1 the SEPA creditor and mandate.
    QString counterpart, initialOrderer, ultimateBeneficiary;
    QString natureCode, natureLabel, categoryCode, categoryLabel;
    QString sepaCreditor, mandate;
    qint64 rank = 0;       // n of its section LIGNE<n>
};

struct EdiStatement {
    QString firstDate;      // [EXTRAIT] DTDEB
    QString lastDate;       // [EXTRAIT] DTFIN
    QString openingBalance; // SOLDEDEB
    QString closingBalance; // SOLDEFIN
    double opening = 0;     // SOLDEDEB read, 0 when the file gives none
    double closing = 0;     // SOLDEFIN read, 0 when the file gives none
    QString requestedAccount; // [DEM] CBQ, CGU, CPT and CLERIB run together
    QString accountKey;       // [EXTRAIT] CDBQ, CDGU and CPT run together (RELEVE.COMPTE)
    // LIGNE1 to LIGNE<NBOPE> in order (an archived copy's sections without a date left out).
    std::vector<EdiStatementLine> lines;
    // Why the statement is refused, in French, naming the line of the file: a count, a balance or
    // an operation's amount that is not one, an announced line missing or one beyond the count, an
    // operation without a date or a direction, a new balance that the old one and the operations
    // do not give; the statement then has no line.
    QString error;
};

// How a statement is read: as the CDC's answer, whole, before anything of it is kept (every line
// NBOPE announces and none beyond, each with a date, an amount and a direction, the old balance
// plus the operations giving the new one; a statement without balances, as the demonstration
// makes, has none to check); or as an archived copy for its reprint, whose sections without a
// date of operation are left out, as the reprint has always left them.
enum class EdiStatementReading { Received, Archived };

// The statement written in the file; a missing file gives an empty one.
EdiStatement ReadEdiStatement(const QString& file, EdiStatementReading reading);

// The voucher of the books the operation stands for: "E" + 7 characters for an EDI transfer the
// program sent, "P0000000" for a direct debit, "B" + 7 digits for a cheque deposit slip; empty
// for any other operation.
QString EdiStatementVoucher(const EdiStatementLine& line);

} // namespace kvb
