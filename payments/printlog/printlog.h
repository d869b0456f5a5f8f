// The print log of receipts and letter-cheques (table LCRI): a row per piece printed, in state 0
// until the user confirms the print, with the whole text that went to the printer; and the
// finalising of a piece, which stamps its number on the entry lines and drops its pending
// payment details.
#pragma once

#include <QDate>
#include <QString>

#include <array>

namespace kvb {

struct LcriRow {
    qint32 numEcr = 0; // ECR.NUM of the entry's first line
    qint32 noEcr = 0;  // 0 for an advance entry
    QString piece;
    QDate date;
    double total = 0;
    qint32 numJl = 0;
    qint32 numCpt = 0;
    std::array<QString, 5> address;
    std::array<QString, 2> payee;
    QString text; // the piece as printed, lines ended by CR LF
};

// Writes the row of (numEcr, piece) afresh, or adds it, in state 0; answers its NUM.
qint32 RecordLcriRow(const LcriRow& row);

// The entry's lines (posted, or advance when advance is set) take the piece number and point to
// the log row, whose print is then confirmed (state 1); the rent receipts waiting for their
// cashing delay take the number too, and the payment-details row lcrNum is deleted. All or
// nothing. A skipped piece passes an empty piece and logRow 0: its lines lose their piece.
void FinalisePiece(qint32 noEcr, bool advance, const QString& piece, qint32 logRow, qint32 lcrNum);

} // namespace kvb
