// The lines the general ledger prints for one account: the query of its kind (a journal's lines,
// the centralising lines of a centralised journal or of a collective account with the amount of
// the month they stand for, an ordinary account's lines), and the lines carried from the previous
// exercise gathered into one opening line.
#pragma once

#include "reports/selection/periodfigures.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QString>

namespace kvb {

struct LedgerLine {
    qint32 noecr = 0;
    QDate date;
    QString user;    // REFSAISIE
    QString account; // the COMPTE column
    QString piece;
    QString label;
    double amount = 0; // credit positive
    qint32 num = 0;    // ECR.NUM
    qint32 accountNum = 0;
    int journal = 0;
    // The opening line "REPORT A NOUVEAU AU ...": its debit and credit, the other fields empty.
    bool opening = false;
    double openingDebit = 0, openingCredit = 0;
};

} // namespace kvb

// Moved as bytes when a long list of lines grows.
Q_DECLARE_TYPEINFO(kvb::LedgerLine, Q_RELOCATABLE_TYPE);

namespace kvb {

struct LedgerContext {
    ReportPeriod period;
    QDate reopening;      // parameter 58, invalid when it holds no date
    QDate exerciseStart;  // GetDebutExercice
    QHash<int, QString> journalNumbers; // journal number -> its NCPT
};

// The lines of the account, in print order, opening group made. startsCarried, when given, tells
// whether the first line of the period is entry 1 or a line carried forward ("R*...").
QList<LedgerLine> LedgerLinesOf(const ReportAccount& account, const LedgerContext& context,
                                bool* startsCarried = nullptr);

// Gathers the first run of carried lines (the reopening line, and before the reopening date every
// line of an account that is not collective) into one opening line.
QList<LedgerLine> GroupLedgerOpening(const QList<LedgerLine>& lines, const QDate& reopening, bool collective);

} // namespace kvb
