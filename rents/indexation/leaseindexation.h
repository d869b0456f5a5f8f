// The indexation of a lease against the rent indices, or by a fixed percentage.
#pragma once

#include "core/leases/rentcalendar.h"
#include "platform/db/files/database.h"
#include "platform/vb/variant/variant.h"

#include <QDate>
#include <QString>

namespace kvb {

// What the indexation reads of a lease (BAIL); Null codes and amounts read 0, texts "".
struct LeaseIndexing {
    qint32 num = 0;
    int typeBail = 0;
    int typeIndice = 0;
    int nonIndexable = 0;
    int nonIndexableDg = 0;
    QString indice;
    double prcIndex = 0;
    double loyer = 0;
    double augmentation = 0;
    platform::Variant dtFinAugmentation;
    platform::Variant dtIndex;
    platform::Variant dtNextIndex;
    platform::Variant dtNextAppel;
    LeaseCalendar calendar;
};

// The lease of that NUM; num 0 when there is none.
LeaseIndexing ReadLeaseIndexing(platform::db::Database db, qint32 num);

// "3A", "9A", "9T" for TYPEBAIL 0, 1, 2; otherwise the duration in years and "A".
QString GetCodeDureeRevision(int typeBail, int duree);

// The lease is indexable and its next revision, a period later for a lease in arrears, falls on or
// before the working date plus the call lead days.
bool IsBailAIndexer(const LeaseIndexing& lease, const QDate& workDate, int leadDays);

// A nine-year lease revised in the period of its ninth year: the anniversary of its last
// indexation in the working date's year falls in the rent period 108 months after its entry.
bool NineYearRevision(const LeaseIndexing& lease, const QDate& workDate);

// The index of quarter for the lease's kind (the quarter text normalised); for a nine-year lease
// revised in its ninth year, the index of the same quarter six (three-yearly) or eight (yearly)
// years before.
double GetIndiceBail(platform::db::Database indices, QString& quarter, const LeaseIndexing& lease, const QDate& workDate);

enum class IndexationResult {
    NotIndexed,     // no such lease, or an index not above 0: nothing written
    Indexed,
    IndexedNoticeAgain, // indexed, and the due notice already sent for its period must be made again
};

// IndexeBail: the lease indexed on quarter (normalised; "" for a percentage lease), its new rent
// rounded with roundRent (parameter 79), its deposit revalued when indexable, all written in one
// transaction.
IndexationResult IndexeBail(platform::db::Database db, platform::db::Database indices, qint32 num, QString& quarter,
                            const QDate& workDate, int leadDays, int roundRent);

} // namespace kvb
