// The counterpart lines of the detailed listings of journals 41, 70 and 00: whether they are
// printed, and the counterpart accounts of one entry line.
#pragma once

#include <QDate>
#include <QHash>
#include <QList>
#include <QPair>
#include <QString>

namespace kvb {

// Journals 41, 70 and 00 from an accounting date of 2001 on, when fee postings are detailed and
// the office prints counterparts and centralisations.
bool IsJlCentraliseImpr(int journalNumber);

// The counterpart accounts of the line of `amount` on account `accountNum` (CPT.NUM) in entry
// `entryNumber` of `date`, as lines ">> <code> <label>" separated by CR: the one line of exactly
// the opposite amount when there is one, else every line of the other sign, each account once.
// Answers the number of lines put in `text`; 0 for a first entry, on the consultation post and
// when the listing prints no counterparts. Tests alone: road missing: the counterparts the ledger prints.
int GetContrepartiesText(const QDate& date, qint32 entryNumber, qint32 accountNum, int journalNumber, QString& text,
                         double amount);

// The counterparts of every line of one account between two dates (invalid: no bound), read by
// one query for the listings that ask them line after line.
class AccountCounterparts {
public:
    AccountCounterparts(qint32 accountNum, const QDate& from, const QDate& to);

    // GetContrepartiesText of one line of the account.
    int Text(const QDate& date, qint32 entryNumber, int journalNumber, QString& text, double amount) const;

    // A line of an entry on another account: its amount and its code and title.
    struct Line {
        double mt = 0;
        QString name;
    };

private:
    bool printed_ = false;
    QHash<QPair<QDate, qint32>, QList<Line>> entries_;
};

} // namespace kvb
