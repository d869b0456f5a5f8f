// What the remittance statement window ("Décomptes de reversement") reads: the dates owners were
// remitted on, the owners remitted on one date, and the lines one owner's statement of that date
// covers.
#pragma once

#include <QDate>
#include <QList>
#include <QPair>
#include <QtGlobal>

namespace kvb {

// The remittance dates of the kind's owners (1 rents, else farm leases), newest first, at most 100.
QList<QDate> RemittanceDates(int kind);

struct RemittanceOfDate {
    qint32 noEcr = 0;  // the remittance entry
    qint32 owner = 0;  // CPT.NUM
};

// One row per remittance entry and owner of the date, by entry then owner.
QList<RemittanceOfDate> RemittancesOfDate(int kind, const QDate& date);

// The ECR.NUM range of the owner's statement of that date: from the line after his previous
// remittance of an earlier date (or his first line) to his last remittance line of the date;
// (0, 0) when he has none on the date.
QPair<qint32, qint32> RemittanceStatementRange(qint32 owner, const QDate& date);

} // namespace kvb
