// The renumbering of the office's 706 fee accounts within the annual activity declaration: after a
// safety archive, each account given a new number gets it (the new account made, the balance moved
// to it, the old one closed) and the fee lines, templates and projects follow, in two passes
// through temporary numbers "NCPT0001"… so that numbers exchanged between accounts never meet.
// "Kvb-RenumDAP" in the data folder tells of a renumbering under way.
#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

namespace kvb {

// One account as the declaration component lists it.
struct RenumAccount {
    QString oldNumber;
    QString newNumber; // the old one: unchanged; empty: only closed; "?…": no definitive number
    QString label;
    QString note;
    double balance = 0;
};

// The safety archive's path: the data folder + "-SAV\" + "YYYYMMDD - hh-mm-ss - " + the database's
// file name, in capitals, its ".MDB" made "-MDB avant validation PCN.ZIP".
QString SafetyArchivePath(const QDateTime& now);

// ZipAvantValidPCN: the database (a consistent copy of the open file), the fee templates under
// "Canevas\" and the projects under "Projets\" archived at path. "" once the archive is written and
// reads back whole; otherwise the French reason.
QString ZipAvantValidPCN(const QString& path);

struct RenumOutcome {
    bool done = false;        // both passes ran
    bool transferred = false; // some account was renumbered
    QString refusal;          // why nothing was changed
    QString notice;           // the transfer entries made, which a daily closing must take
};

// RenumPCN: nothing in a closed year's copy; nothing, with the reason, when the safety archive
// cannot be written or the posting lock is not taken. Each pass's database writes are one
// transaction under the posting lock; the files follow once it is committed.
RenumOutcome RenumPCN(const QList<RenumAccount>& accounts, const QDateTime& now);

} // namespace kvb
